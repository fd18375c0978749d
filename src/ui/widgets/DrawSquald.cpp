/*
 * Builds the sector wedge by wedge, turning a unit vector about the pivot and scaling it by the
 * two radii.
 */
#include "ui/widgets/DrawSquald.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace qv {

void DrawSquald::OnPopulateMesh(Mesh& mesh) {
    // Both radii are negative, which puts the start on the left.
    const float outer = -Object().Pivot().x * Object().Size().x;
    // Adding the thickness to a negative radius moves inwards: -50 and 5 give -45.
    const float inner = fill ? 0 : outer + static_cast<float>(thickness);
    const float wedgesInCircle = static_cast<float>(segments);
    // Edges are counted, one more than wedges: a full 360 gives 361, and the loop draws edges 1 to
    // 360.
    const int lastEdge = SaturateCast(Clamp01(fillAmount) * (wedgesInCircle + 1));

    Vec2 previous{1, 0};
    for (int edge = 1; edge < lastEdge; ++edge) {
        const Vec2 current = Vec2{1, 0}.Rotated(360 / wedgesInCircle * static_cast<float>(edge));
        const Vertex corners[] = {{previous * outer, {0, 1}, GetColor()},
                                  {current * outer, {1, 1}, GetColor()},
                                  {current * inner, {1, 0}, GetColor()},
                                  {previous * inner, {0, 0}, GetColor()}};
        mesh.AddTriangle(m_Texture.get(), corners[0], corners[2], corners[1]);
        // With a fill both inner corners meet at the pivot, so this triangle would have no area.
        if (!fill)
            mesh.AddTriangle(m_Texture.get(), corners[0], corners[3], corners[2]);
        previous = current;
    }
}

} // namespace qv

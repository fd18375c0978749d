#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <any>

namespace qv {

class SceneObject;

/// A `Handle` to an object, seen through an interface that is not `Tracked` itself. It is made from a pointer or a
/// handle to any component that implements the interface.
template <class Interface>
class InterfaceHandle {
public:
    InterfaceHandle() = default;
    InterfaceHandle(std::nullptr_t) {}
    template <std::derived_from<Interface> T>
    InterfaceHandle(T* object) : m_pObject(object), m_pInterface(object) {}
    template <std::derived_from<Interface> T>
    InterfaceHandle(const Handle<T>& object) : InterfaceHandle(object.Get()) {}

    explicit operator bool() const { return static_cast<bool>(m_pObject); }
    Interface* operator->() const {
        if (!m_pObject)
            throw MissingReference(TypeName<Interface>());
        return m_pInterface;
    }
    /// The object as a `T`; empty when it is not one.
    template <class T>
    Handle<T> As() const {
        return m_pObject.template As<T>();
    }

    friend bool operator==(const InterfaceHandle& a, const InterfaceHandle& b) { return a.m_pObject == b.m_pObject; }

private:
    Handle<Tracked> m_pObject;
    Interface* m_pInterface = nullptr;
};

/// One row of an `InfiniteScrollView`.
class IScrollCell {
public:
    virtual ~IScrollCell() = default;

    virtual Handle<SceneObject> GetTransform() = 0;
    virtual void SetData(const std::any& data) = 0;
    virtual std::any GetData() const = 0;
};

using ScrollCell = InterfaceHandle<IScrollCell>;

/// Lends rows to a list.
class IScrollCellProvider {
public:
    virtual ~IScrollCellProvider() = default;

    virtual ScrollCell CreateCell(int nIndex) = 0;
    virtual void ReleaseCell(ScrollCell cell) = 0;
};

/// Told of each change after the data has changed. `measureSize` is the size of the row concerned.
class ILayoutDataProviderNotify {
public:
    virtual ~ILayoutDataProviderNotify() = default;

    virtual void OnInsertData(int nIndex, Vec2 measureSize) = 0;
    virtual void OnDelData(int nIndex, Vec2 measureSize) = 0;
    virtual void OnDataChanged(int nIndex) = 0;
};

using LayoutNotify = InterfaceHandle<ILayoutDataProviderNotify>;

/// The data that a list shows.
class ILayoutDataProvider {
public:
    virtual ~ILayoutDataProvider() = default;

    virtual int GetDataCount() const = 0;
    /// Empty outside the data.
    virtual std::any GetData(int nIndex) const = 0;
    virtual Vec2 MeasureDataSize(int nIndex) const = 0;
    /// None detaches the listener.
    virtual void SetNotify(LayoutNotify notify) = 0;
};

} // namespace qv

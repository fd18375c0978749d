#pragma once

#include "core/log/Logger.h"
#include "core/numbers/BigInteger.h"
#include "engine/base/Fields.h"
#include "engine/base/TypeName.h"

#include <memory>

namespace qv {

/// Fills a record's fields from the texts of a table row, and copies records.
class GameTools {
public:
    static void SetField(std::string& field, std::string_view strVal) { field = strVal; }
    /// A bad integer stores 0.
    static void SetField(int32_t& field, std::string_view strVal);
    static void SetField(int64_t& field, std::string_view strVal);
    static void SetField(uint32_t& field, std::string_view strVal);
    static void SetField(uint64_t& field, std::string_view strVal);
    /// Anything but "True", in any case, stores false.
    static void SetField(bool& field, std::string_view strVal);
    /// A bad real or big integer raises, and stores nothing.
    static void SetField(float& field, std::string_view strVal);
    static void SetField(double& field, std::string_view strVal);
    static void SetField(BigInteger& field, std::string_view strVal) { field = BigInteger::Parse(strVal); }

    template <class Unsupported>
    static void SetField(Unsupported&, std::string_view) {
        Logger::LogErrorFormat("Unsupported config type {0}", TypeName<Unsupported>());
    }

    /// Sets the record's field of that name; a name that it does not have is ignored.
    template <HasFields Record>
    static void SetField(std::string_view field, Record& obj, std::string_view strVal) {
        VisitField(obj, field, [strVal](auto& value) { SetField(value, strVal); });
    }

    /// A copy that shares nothing with the original: what its fields point to is copied too.
    template <class T>
    static T DeepCopyByReflect(const T& obj) {
        T copy = obj;
        if constexpr (HasFields<T>) {
            ForEachField(copy, [](std::string_view, auto& value) { value = DeepCopyByReflect(value); });
        } else if constexpr (requires { copy.push_back(copy.front()); }) {
            for (auto&& item : copy)
                item = DeepCopyByReflect(item);
        }
        return copy;
    }

    template <class T>
    static std::shared_ptr<T> DeepCopyByReflect(const std::shared_ptr<T>& obj) {
        return obj ? std::make_shared<T>(DeepCopyByReflect(*obj)) : nullptr;
    }

    /// A copy that shares what its fields point to.
    template <class T>
    static T SimpleCopyByReflect(const T& obj) {
        return obj;
    }
};

} // namespace qv

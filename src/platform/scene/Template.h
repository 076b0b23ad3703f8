#pragma once

#include "platform/bundles/AssetSource.h"
#include "platform/scene/SceneObject.h"

namespace narvelle {

struct Element;

/// A scene or a reusable tree of objects, read from an XML file; docs/templates.md describes the format.
class Template : public Asset {
public:
    /// Names of assets are looked up in `source` and then in the resource folder.
    Template(const AssetSource::File& file, std::shared_ptr<AssetSource> source);
    ~Template() override;
    static std::shared_ptr<Template> Read(AssetSource& source, const std::string& name);

    /// Makes a copy as the parent's last child, or at the top of the scene. `prepare` is handed the copy once it is
    /// bound and before any `OnCreate`. Throws a `FileError` with file and line, and then leaves nothing behind.
    SceneObject* Instantiate(SceneObject* parent = nullptr,
                             const std::function<void(SceneObject*)>& prepare = nullptr) const;

    /// Makes a copy and returns its root's T, which must be there.
    template <class T>
    T* Instantiate(SceneObject* parent = nullptr) const {
        SceneObject* copy = Instantiate(parent);
        T* component = copy->GetComponent<T>();
        if (!component) Reject(copy, typeid(T));
        return component;
    }

    /// Binds a copy and throws it away without running any component. Throws what `Instantiate` would.
    void Check() const;

private:
    [[noreturn]] void Reject(SceneObject* copy, const std::type_info& missing) const;

    std::unique_ptr<Element> _root;
    std::shared_ptr<AssetSource> _source;
};

using TemplatePtr = std::shared_ptr<Template>;

}  // namespace narvelle

/*
 * Keeps the parsed element tree and copies it through a `TemplateBinder` that lives for one call.
 * When anything throws before `Finish`, the binder's destructor deletes what was built.
 */
#include "platform/scene/Template.h"

#include "platform/base/Format.h"
#include "platform/scene/Element.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateBinder.h"

namespace narvelle {

Template::Template(const AssetSource::File& file, std::shared_ptr<AssetSource> source)
    : Asset(file.Name), _root(std::make_unique<Element>(Element::Read(file))), _source(std::move(source)) {}

Template::~Template() = default;

TemplatePtr Template::Read(AssetSource& source, const std::string& name) {
    const auto file = source.ReadFile(name, ".xml");
    return file ? std::make_shared<Template>(*file, source.shared_from_this()) : nullptr;
}

SceneObject* Template::Instantiate(SceneObject* parent, const std::function<void(SceneObject*)>& prepare) const {
    TemplateBinder binder(_source.get());
    SceneObject* copy = binder.Build(*_root, parent ? parent : Scene::Root());
    if (prepare) prepare(copy);
    binder.Finish();
    return copy;
}

// The temporary binder is never finished, so the copy is gone when the statement ends.
void Template::Check() const { TemplateBinder(_source.get()).Build(*_root, Scene::Root()); }

void Template::Reject(SceneObject* copy, const std::type_info& missing) const {
    // The copy is already live here, and `Destroy` waits for the frame's end.
    copy->SetActive(false);
    copy->Destroy();
    throw _root->Error(Format("the root object has no {}", TypeName(missing)));
}

}  // namespace narvelle

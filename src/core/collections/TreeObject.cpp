/*
 * Keeps nodes in ascending id order through links stored in the nodes themselves, with both ends
 * and a cursor held here. Insertion scans for its place, then `Link` joins the neighbours and
 * updates the ends. `MoveCursor` sets the cursor and runs the hook, whereas `Insert` and `Clear`
 * change the cursor silently.
 */
#include "core/collections/TreeObject.h"

#include "platform/base/Format.h"

namespace narvelle {

int TreeObjectBase::Count() const {
    int count = 0;
    for (const ITreeNode* node = _head; node; node = node->Next()) ++count;
    return count;
}

int TreeObjectBase::NodeNumber(const ITreeNode* wanted) const {
    int number = 1;
    for (const ITreeNode* node = _head; node; node = node->Next(), ++number) {
        if (node == wanted) return number;
    }
    return -1;
}

void TreeObjectBase::Clear() {
    while (ITreeNode* node = _head) {
        // The successor is read before the links are cut, or the rest of the chain would be lost.
        _head = node->Next();
        node->SetPrev(nullptr);
        node->SetNext(nullptr);
    }
    _current = _tail = nullptr;
}

void TreeObjectBase::MoveNext() {
    if (_current && _current->Next()) MoveCursor(_current->Next());
}

void TreeObjectBase::MovePrevious() {
    if (_current && _current->Prev()) MoveCursor(_current->Prev());
}

std::string TreeObjectBase::ToStringNodes() const {
    std::string text;
    for (const ITreeNode* node = _head; node; node = node->Next()) {
        const char* marker = node == _head ? "H" : (node == _tail ? "T" : "");
        const std::string item = Format("[{}{}:{}]", node->ID(), marker, node->ToStringNode());
        text += _current && _current->ID() == node->ID() ? "<<" + item + ">>," : item;
    }
    // Plain items end in a bracket, so a trailing comma means that the last item was marked as
    // current.
    if (text.ends_with(',')) text.pop_back();
    return text;
}

std::string TreeObjectBase::GenerateString(const ITreeNode* node) {
    std::string text = Format("###{}###", node->ToStringNode());
    // Walking backwards and inserting at the front leaves the earlier nodes in list order.
    for (auto* other = node->Prev(); other; other = other->Prev()) text.insert(0, other->ToStringNode() + " << ");
    for (auto* other = node->Next(); other; other = other->Next()) text += " >> " + other->ToStringNode();
    return Format("null << {} >> null", text);
}

void TreeObjectBase::Insert(ITreeNode* node) {
    if (!node) return;
    // With ids 1, 3, 5, a new 3 goes before the old 3, while a 7 finds no later node and goes
    // after the tail.
    if (ITreeNode* later = FindFirst([node](ITreeNode* other) { return other->ID() >= node->ID(); })) {
        attachBefore(later, node);
    } else if (_tail) {
        attachAfter(_tail, node);
    } else {
        Link(nullptr, node, nullptr);
    }
    if (!_current) _current = node;
}

ITreeNode* TreeObjectBase::FindFirst(const std::function<bool(ITreeNode*)>& predicate) const {
    ITreeNode* node = _head;
    while (node && !predicate(node)) node = node->Next();
    return node;
}

ITreeNode* TreeObjectBase::FindID(int id) const {
    return FindFirst([id](ITreeNode* node) { return node->ID() == id; });
}

void TreeObjectBase::Link(ITreeNode* previous, ITreeNode* node, ITreeNode* next) {
    node->SetPrev(previous);
    node->SetNext(next);
    // A missing neighbour means the node is now that end of the list; in an empty list it becomes
    // both head and tail.
    previous ? previous->SetNext(node) : void(_head = node);
    next ? next->SetPrev(node) : void(_tail = node);
}

void TreeObjectBase::MoveCursor(ITreeNode* node) {
    // Null is accepted and empties the cursor; the hook runs even then.
    _current = node;
    onCurrentNodeChanged();
}

}  // namespace narvelle

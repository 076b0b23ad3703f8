#pragma once

#include <functional>
#include <string>
#include <vector>

namespace narvelle {

/// A member of a `TreeObject`. The links live in the node, so it belongs to one list at most.
class ITreeNode {
public:
    virtual ~ITreeNode() = default;

    /// The ordering key.
    virtual int ID() const = 0;
    virtual std::string ToStringNode() const = 0;

    ITreeNode* Prev() const { return _prev; }
    void SetPrev(ITreeNode* node) { _prev = node; }
    ITreeNode* Next() const { return _next; }
    void SetNext(ITreeNode* node) { _next = node; }

private:
    ITreeNode* _prev = nullptr;
    ITreeNode* _next = nullptr;
};

/// The part of a `TreeObject` that does not depend on its nodes' type.
class TreeObjectBase {
public:
    TreeObjectBase() = default;
    TreeObjectBase(const TreeObjectBase&) = delete;
    TreeObjectBase& operator=(const TreeObjectBase&) = delete;
    virtual ~TreeObjectBase() = default;

    int Count() const;
    /// The position counted from 1, or -1.
    int NodeNumber(const ITreeNode* node) const;
    /// Unlinks the nodes, which must still exist.
    void Clear();

    /// These two do nothing at the ends.
    void MoveNext();
    void MovePrevious();
    void MoveFirst() { MoveCursor(_head); }
    void MoveLast() { MoveCursor(_tail); }
    /// An unknown id leaves the cursor empty.
    void MoveToID(int id) { MoveCursor(FindID(id)); }

    std::string ToStringNodes() const;
    /// The whole chain around a node: "null << A << ###B### >> C >> null".
    static std::string GenerateString(const ITreeNode* node);

protected:
    /// Runs after the cursor has moved.
    virtual void onCurrentNodeChanged() {}

    void Insert(ITreeNode* node);
    ITreeNode* FindFirst(const std::function<bool(ITreeNode*)>& predicate) const;
    ITreeNode* FindID(int id) const;

    ITreeNode* _head = nullptr;
    ITreeNode* _current = nullptr;
    ITreeNode* _tail = nullptr;

private:
    void attachBefore(ITreeNode* node, ITreeNode* newNode) { Link(node->Prev(), newNode, node); }
    void attachAfter(ITreeNode* node, ITreeNode* newNode) { Link(node, newNode, node->Next()); }
    void Link(ITreeNode* previous, ITreeNode* node, ITreeNode* next);
    void MoveCursor(ITreeNode* node);
};

/// A doubly linked list in ascending id order, with a cursor. It does not own its nodes.
template <class T>
class TreeObject : public TreeObjectBase {
public:
    T* Head() const { return static_cast<T*>(_head); }
    T* Tail() const { return static_cast<T*>(_tail); }
    T* Current() const { return static_cast<T*>(_current); }
    /// Does not run the hook.
    void SetCurrent(T* node) { _current = node; }

    /// Goes before the nodes of the same id. It becomes the cursor if there is none.
    void AddNode(T* node) { Insert(node); }
    T* GetNode(int id) const { return static_cast<T*>(FindID(id)); }

    std::vector<T*> ToList() const {
        std::vector<T*> nodes;
        for (ITreeNode* node = _head; node; node = node->Next()) nodes.push_back(static_cast<T*>(node));
        return nodes;
    }

    /// Moves to the first match without running the hook; without a match, `MoveFirst`.
    void MoveTo(const std::function<bool(T*)>& predicate) {
        _current = FindFirst([&](ITreeNode* node) { return predicate(static_cast<T*>(node)); });
        if (!_current) MoveFirst();
    }
};

}  // namespace narvelle

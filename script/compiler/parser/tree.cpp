#include "script/compiler/parser/tree.h"

#include <algorithm>

namespace vss {
namespace {

constexpr int maxHeight = 1000;

void growOver(TreeNode& parent, const TreeNode* child) {
    if (child) parent.height = std::max(parent.height, child->height + 1);
    if (parent.height > maxHeight) throw Tree::TooDeep();
}

}  // namespace

const std::vector<TreeNode*>& TreeNode::subscripts() const {
    static const std::vector<TreeNode*> none;
    return optional(1) ? optional(1)->children : none;
}

TreeNode* Tree::node(NodeKind kind, Token token, std::initializer_list<TreeNode*> children) {
    TreeNode* made = TreeAlloc();
    made->kind = kind;
    made->token = token;
    made->children = children;
    for (const TreeNode* child : children) growOver(*made, child);
    return made;
}

TreeNode* Tree::append(TreeNode* list, TreeNode* item) {
    if (item) list->children.push_back(item);
    growOver(*list, item);
    return list;
}

TreeNode* Tree::prepend(TreeNode* item, TreeNode* list) {
    if (item) list->children.insert(list->children.begin(), item);
    growOver(*list, item);
    return list;
}

}  // namespace vss

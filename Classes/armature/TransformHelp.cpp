/*
 * Turns a pose into an affine matrix and back, so that one pose can be expressed relative to
 * another by multiplying matrices.
 */
#include "armature/TransformHelp.h"

#include "armature/FrameData.h"

namespace sp {

void TransformHelp::nodeToMatrix(const Node& node, engine::AffineTransform& matrix) {
    matrix.a = node.scaleX * std::cos(double(node.skewY));
    matrix.b = node.scaleX * std::sin(double(node.skewY));
    matrix.c = node.scaleY * std::sin(double(node.skewX));
    matrix.d = node.scaleY * std::cos(double(node.skewX));
    matrix.tx = node.x;
    matrix.ty = node.y;
}

void TransformHelp::matrixToNode(const engine::AffineTransform& matrix, Node& node) {
    // Undoes c = scaleY * sin(skewX) and d = scaleY * cos(skewX): with skewX 0, atan2 gives a
    // quarter turn and the difference is 0.
    node.skewX = engine::kPi / 2 - std::atan2(matrix.d, matrix.c);
    node.skewY = std::atan2(matrix.b, matrix.a);
    // Lengths are never negative, so a mirrored axis comes back as a positive scale with its skew
    // half a turn further.
    node.scaleX = std::hypot(matrix.a, matrix.b);
    node.scaleY = std::hypot(matrix.c, matrix.d);
    node.x = matrix.tx;
    node.y = matrix.ty;
}

void TransformHelp::transformFromParent(Node& node, const Node& parent) {
    engine::AffineTransform own, parents;
    nodeToMatrix(node, own);
    nodeToMatrix(parent, parents);
    // Both matrices are complete before the node is overwritten.
    matrixToNode(own.then(parents.inverted()), node);
}

}  // namespace sp

#ifndef BVH_Tree_HeaderFile
#define BVH_Tree_HeaderFile

#include <BVH_Box.hxx>
#include <Standard_Transient.hxx>

//! Tags for the arity of a tree.
struct BVH_BinaryTree {};
struct BVH_QuadTree {};

//! Storage shared by the trees of every arity: per node a minimum and a
//! maximum corner and a node-info vector (x: 1 for a leaf, 0 for an inner
//! node; y, z: first and last primitive of a leaf, both inclusive, or the
//! children of an inner node; w: the node's level, 0 at the root).
//! Node 0 is the root.
template <class T, int N>
class BVH_TreeBase : public Standard_Transient
{
public:
  typedef Standard_Transient base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVH_TreeBase, base_type_, (BVH::TemplateTypeName<T, N>("BVH_TreeBase")))

public:
  typedef typename BVH::VectorType<T, N>::Type BVH_VecNt;

  BVH_TreeBase() : myDepth(0) {}

  //! Longest path from the root, in edges.
  int Depth() const { return myDepth; }
  //! Number of nodes.
  int Length() const { return int(myNodeInfoBuffer.size()); }

  BVH_VecNt& MinPoint(const int theNodeIndex) { return myMinPointBuffer[theNodeIndex]; }
  BVH_VecNt& MaxPoint(const int theNodeIndex) { return myMaxPointBuffer[theNodeIndex]; }
  const BVH_VecNt& MinPoint(const int theNodeIndex) const { return myMinPointBuffer[theNodeIndex]; }
  const BVH_VecNt& MaxPoint(const int theNodeIndex) const { return myMaxPointBuffer[theNodeIndex]; }

  int& BegPrimitive(const int theNodeIndex) { return myNodeInfoBuffer[theNodeIndex].y(); }
  int& EndPrimitive(const int theNodeIndex) { return myNodeInfoBuffer[theNodeIndex].z(); }
  int BegPrimitive(const int theNodeIndex) const { return myNodeInfoBuffer[theNodeIndex].y(); }
  int EndPrimitive(const int theNodeIndex) const { return myNodeInfoBuffer[theNodeIndex].z(); }
  int NbPrimitives(const int theNodeIndex) const
  {
    return EndPrimitive(theNodeIndex) - BegPrimitive(theNodeIndex) + 1;
  }
  int& Level(const int theNodeIndex) { return myNodeInfoBuffer[theNodeIndex].w(); }
  int Level(const int theNodeIndex) const { return myNodeInfoBuffer[theNodeIndex].w(); }

  //! True for a leaf.
  bool IsOuter(const int theNodeIndex) const { return myNodeInfoBuffer[theNodeIndex].x() != 0; }

  std::vector<BVH_VecNt>& MinPointBuffer() { return myMinPointBuffer; }
  std::vector<BVH_VecNt>& MaxPointBuffer() { return myMaxPointBuffer; }
  BVH_Array4i& NodeInfoBuffer() { return myNodeInfoBuffer; }
  const std::vector<BVH_VecNt>& MinPointBuffer() const { return myMinPointBuffer; }
  const std::vector<BVH_VecNt>& MaxPointBuffer() const { return myMaxPointBuffer; }
  const BVH_Array4i& NodeInfoBuffer() const { return myNodeInfoBuffer; }

  //! Removes every node.
  void Clear()
  {
    myDepth = 0;
    myMinPointBuffer.clear();
    myMaxPointBuffer.clear();
    myNodeInfoBuffer.clear();
  }

  void Reserve(const int theNbNodes)
  {
    myMinPointBuffer.reserve(theNbNodes);
    myMaxPointBuffer.reserve(theNbNodes);
    myNodeInfoBuffer.reserve(theNbNodes);
  }

  //! Box of a node.
  BVH_Box<T, N> Box(const int theNodeIndex) const
  {
    return BVH_Box<T, N>(myMinPointBuffer[theNodeIndex], myMaxPointBuffer[theNodeIndex]);
  }

protected:
  std::vector<BVH_VecNt> myMinPointBuffer;
  std::vector<BVH_VecNt> myMaxPointBuffer;
  BVH_Array4i myNodeInfoBuffer;
  int myDepth;
};

template <class T, int N, class Arity = BVH_BinaryTree>
class BVH_Tree;

//! Binary tree: an inner node's y and z are its left and right children.
template <class T, int N>
class BVH_Tree<T, N, BVH_BinaryTree> : public BVH_TreeBase<T, N>
{
public:
  typedef BVH_TreeBase<T, N> base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVH_Tree, base_type_, (BVH::TemplateTypeName<T, N>("BVH_Tree")))

public:
  typedef typename BVH_TreeBase<T, N>::BVH_VecNt BVH_VecNt;

  //! Child K (0 left, 1 right) of an inner node.
  template <int K>
  int Child(const int theNodeIndex) const
  {
    static_assert(K == 0 || K == 1, "a binary node has two children");
    return this->myNodeInfoBuffer[theNodeIndex][K + 1];
  }
  template <int K>
  int& ChangeChild(const int theNodeIndex)
  {
    static_assert(K == 0 || K == 1, "a binary node has two children");
    return this->myNodeInfoBuffer[theNodeIndex][K + 1];
  }

  void SetOuter(const int theNodeIndex) { this->myNodeInfoBuffer[theNodeIndex].x() = 1; }
  void SetInner(const int theNodeIndex) { this->myNodeInfoBuffer[theNodeIndex].x() = 0; }

  //! Appends a leaf over primitives theBegElem..theEndElem; returns its index.
  int AddLeafNode(const BVH_VecNt& theMinPoint, const BVH_VecNt& theMaxPoint,
                  const int theBegElem, const int theEndElem)
  {
    this->myMinPointBuffer.push_back(theMinPoint);
    this->myMaxPointBuffer.push_back(theMaxPoint);
    this->myNodeInfoBuffer.push_back(BVH_Vec4i(1, theBegElem, theEndElem, 0));
    return this->Length() - 1;
  }
  int AddLeafNode(const BVH_Box<T, N>& theBox, const int theBegElem, const int theEndElem)
  {
    return AddLeafNode(theBox.CornerMin(), theBox.CornerMax(), theBegElem, theEndElem);
  }
  //! Leaf with a zero box, filled in later.
  int AddLeafNode(const int theBegElem, const int theEndElem)
  {
    return AddLeafNode(BVH_VecNt(), BVH_VecNt(), theBegElem, theEndElem);
  }

  //! Appends an inner node with the given children; returns its index.
  int AddInnerNode(const BVH_VecNt& theMinPoint, const BVH_VecNt& theMaxPoint,
                   const int theLftChild, const int theRghChild)
  {
    this->myMinPointBuffer.push_back(theMinPoint);
    this->myMaxPointBuffer.push_back(theMaxPoint);
    this->myNodeInfoBuffer.push_back(BVH_Vec4i(0, theLftChild, theRghChild, 0));
    return this->Length() - 1;
  }
  int AddInnerNode(const BVH_Box<T, N>& theBox, const int theLftChild, const int theRghChild)
  {
    return AddInnerNode(theBox.CornerMin(), theBox.CornerMax(), theLftChild, theRghChild);
  }

  //! Sets the depth after a builder has filled the levels of the nodes.
  void SetDepth(const int theDepth) { this->myDepth = theDepth; }

  //! Surface-area-heuristic cost of the tree: the sum over nodes of their
  //! area relative to the root's, leaves weighted by their primitive count.
  T EstimateSAH() const
  {
    if (this->Length() == 0)
      return T(0);
    const T aRootArea = this->Box(0).Area();
    if (aRootArea <= T(0))
      return T(0);
    T aSAH = T(0);
    for (int aNode = 0; aNode < this->Length(); ++aNode)
    {
      const T anArea = this->Box(aNode).Area() / aRootArea;
      aSAH += this->IsOuter(aNode) ? anArea * T(this->NbPrimitives(aNode)) : anArea;
    }
    return aSAH;
  }
};

#endif

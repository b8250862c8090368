#ifndef BVH_Constants_HeaderFile
#define BVH_Constants_HeaderFile

//! Tuning constants of the bounding-volume hierarchy builders.
enum BVH_Constants : int
{
  //! Deepest level a builder may split to; traversal stacks are sized from it.
  BVH_Constants_MaxTreeDepth = 32,
  //! Leaf size for sets whose primitives are cheap to test (triangles).
  BVH_Constants_LeafNodeSizeDefault = 5,
  BVH_Constants_LeafNodeSizeAverage = 8,
  //! One primitive per leaf, for sets of costly primitives (objects).
  BVH_Constants_LeafNodeSizeSingle = 1,
  BVH_Constants_LeafNodeSizeSmall = 2,
  BVH_Constants_NbBinsOptimal = 32,
  BVH_Constants_NbBinsBest = 48
};

#endif

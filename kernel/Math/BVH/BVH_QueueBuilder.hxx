#ifndef BVH_QueueBuilder_HeaderFile
#define BVH_QueueBuilder_HeaderFile

#include <BVH_Builder.hxx>

#include <tbb/concurrent_vector.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <memory>

//! What a builder knows of one primitive while it splits: its box and centre
//! on the spatial axes (zero on axes the dimension lacks), and its position
//! in the set before the build. The box is kept as six lower bounds, the
//! minimum corner followed by the negated maximum corner, so that growing a
//! box is six minimums in a row, which the compiler turns into vector code.
template <class T>
struct BVH_BuildPrimitive
{
  T Bounds[6];
  T Center[3];
  int Index;
};

//! Bounds of the centres of a range of primitives. Centres that are not
//! numbers are left out.
template <class T>
struct BVH_CentroidBounds
{
  T Min[3];
  T Max[3];

  BVH_CentroidBounds() { Clear(); }
  void Clear()
  {
    for (int i = 0; i < 3; ++i)
    {
      Min[i] = std::numeric_limits<T>::max();
      Max[i] = -std::numeric_limits<T>::max();
    }
  }
  void Add(const BVH_BuildPrimitive<T>& thePrim)
  {
    // Written out: a three-step loop stays a loop at -O2, in the partition's hot loop.
    const T* aC = thePrim.Center;
    Min[0] = aC[0] < Min[0] ? aC[0] : Min[0];
    Min[1] = aC[1] < Min[1] ? aC[1] : Min[1];
    Min[2] = aC[2] < Min[2] ? aC[2] : Min[2];
    Max[0] = aC[0] > Max[0] ? aC[0] : Max[0];
    Max[1] = aC[1] > Max[1] ? aC[1] : Max[1];
    Max[2] = aC[2] > Max[2] ? aC[2] : Max[2];
  }
};

//! Builder that splits nodes top-down, starting from one node over the whole
//! set; subtrees are independent tasks, run on several threads when the
//! builder is parallel. The subclass chooses how a node's primitives are
//! partitioned (splitPrimitives); this class keeps the tree, the levels and
//! the final order of the set.
//!
//! The primitives' boxes and centres are read once into a flat array that the
//! partitioning reorders; the set itself is reordered by Swap only at the end,
//! and the node boxes are then computed from the set's own element boxes.
//! Nodes are numbered breadth first (level by level, children in the order of
//! their parents), so with or without threads a set gives the same tree.
template <class T, int N>
class BVH_QueueBuilder : public BVH_Builder<T, N>
{
public:
  typedef BVH_Builder<T, N> base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVH_QueueBuilder, base_type_, (BVH::TemplateTypeName<T, N>("BVH_QueueBuilder")))

public:
  //! theNumOfThreads: 1 builds on the calling thread, more than 1 on that many
  //! threads, 0 or less on as many as the machine has.
  BVH_QueueBuilder(const int theLeafNodeSize, const int theMaxTreeDepth, const int theNumOfThreads = 1)
  : BVH_Builder<T, N>(theLeafNodeSize, theMaxTreeDepth), myNumOfThreads(theNumOfThreads)
  {
    this->SetParallel(theNumOfThreads != 1);
  }

  int NumOfThreads() const { return myNumOfThreads; }

  void Build(BVH_Set<T, N>* theSet, BVH_Tree<T, N>* theTree, const BVH_Box<T, N>& theBox) const override
  {
    if (theTree == nullptr)
      return;
    theTree->Clear();
    if (theSet == nullptr || theSet->Size() == 0 || !theBox.IsValid())
      return;

    if (!this->IsParallel())
    {
      build(theSet, theTree, false);
      return;
    }
    tbb::task_arena anArena(myNumOfThreads > 1 ? myNumOfThreads : tbb::task_arena::automatic);
    anArena.execute([&]() { build(theSet, theTree, true); });
  }

protected:
  //! Partitions theCount primitives starting at thePrims, whose centres lie
  //! in theBounds; returns the number that go to the left child and the
  //! centre bounds of both sides. A result of 0 or theCount means that no
  //! useful split was found: the node is then halved by count.
  virtual int splitPrimitives(BVH_BuildPrimitive<T>* thePrims, const int theCount,
                              const BVH_CentroidBounds<T>& theBounds,
                              BVH_CentroidBounds<T>& theLeftBounds,
                              BVH_CentroidBounds<T>& theRightBounds) const = 0;

private:
  static constexpr int THE_AXES = BVH::SpatialAxes<N>::Value;
  //! Below this many primitives a subtree is built by the task that reached it.
  static constexpr int THE_TASK_GRAIN = 4096;

  struct BuildNode
  {
    int Begin = 0;
    int Count = 0;
    int Level = 0;
    int Left = -1; // index of the left child in the build nodes, -1 for a leaf
  };

  struct Context
  {
    // Left uninitialised on allocation: the fill loop touches every page
    // first, on all threads, instead of a zeroing pass on one.
    std::unique_ptr<BVH_BuildPrimitive<T>[]> Prims;
    int NbPrims = 0;
    tbb::concurrent_vector<BuildNode> Nodes; // never moves its elements
    bool IsParallel;
  };

  template <class Functor>
  static void forEach(const int theCount, const bool theIsParallel, const int theGrain, const Functor& theFunc)
  {
    if (!theIsParallel || theCount <= theGrain)
    {
      for (int i = 0; i < theCount; ++i)
        theFunc(i);
      return;
    }
    tbb::parallel_for(tbb::blocked_range<int>(0, theCount, theGrain), [&](const tbb::blocked_range<int>& theRange) {
      for (int i = theRange.begin(); i != theRange.end(); ++i)
        theFunc(i);
    });
  }

  void build(BVH_Set<T, N>* theSet, BVH_Tree<T, N>* theTree, const bool theIsParallel) const
  {
    const int aSize = theSet->Size();
    Context aCtx;
    aCtx.IsParallel = theIsParallel;
    aCtx.Prims.reset(new BVH_BuildPrimitive<T>[aSize]);
    aCtx.NbPrims = aSize;
    forEach(aSize, theIsParallel, 4096, [&](const int i) {
      const BVH_Box<T, N> aBox = theSet->Box(i);
      BVH_BuildPrimitive<T>& aPrim = aCtx.Prims[i];
      for (int anAxis = THE_AXES; anAxis < 3; ++anAxis)
        aPrim.Bounds[anAxis] = aPrim.Bounds[anAxis + 3] = aPrim.Center[anAxis] = T(0);
      for (int anAxis = 0; anAxis < THE_AXES; ++anAxis)
      {
        aPrim.Bounds[anAxis] = aBox.CornerMin()[anAxis];
        aPrim.Bounds[anAxis + 3] = -aBox.CornerMax()[anAxis];
        aPrim.Center[anAxis] = theSet->Center(i, anAxis);
      }
      aPrim.Index = i;
    });
    BVH_CentroidBounds<T> aRootBounds;
    for (int i = 0; i < aSize; ++i)
      aRootBounds.Add(aCtx.Prims[i]);

    BuildNode aRoot;
    aRoot.Count = aSize;
    aCtx.Nodes.push_back(aRoot);
    buildNode(aCtx, 0, aRootBounds);

    emitTree(aCtx.Nodes, theTree);
    reorderSet(theSet, aCtx.Prims.get(), aSize);
    computeNodeBoxes(theSet, theTree, theIsParallel);
  }

  void buildNode(Context& theCtx, const int theNodeIndex, const BVH_CentroidBounds<T>& theBounds) const
  {
    BuildNode& aNode = theCtx.Nodes[theNodeIndex];
    if (aNode.Count <= this->myLeafNodeSize || aNode.Level >= this->myMaxTreeDepth)
      return;

    BVH_BuildPrimitive<T>* aPrims = theCtx.Prims.get() + aNode.Begin;
    BVH_CentroidBounds<T> aLftBounds, aRghBounds;
    int aSplit = splitPrimitives(aPrims, aNode.Count, theBounds, aLftBounds, aRghBounds);
    if (aSplit <= 0 || aSplit >= aNode.Count)
    {
      aSplit = aNode.Count / 2;
      std::nth_element(aPrims, aPrims + aSplit, aPrims + aNode.Count,
                       [](const BVH_BuildPrimitive<T>& theA, const BVH_BuildPrimitive<T>& theB) {
                         return theA.Index < theB.Index;
                       });
      aLftBounds.Clear();
      aRghBounds.Clear();
      for (int i = 0; i < aNode.Count; ++i)
        (i < aSplit ? aLftBounds : aRghBounds).Add(aPrims[i]);
    }

    const int aLft = int(theCtx.Nodes.grow_by(2) - theCtx.Nodes.begin());
    BuildNode& aLftNode = theCtx.Nodes[aLft];
    BuildNode& aRghNode = theCtx.Nodes[aLft + 1];
    aLftNode.Begin = aNode.Begin;
    aLftNode.Count = aSplit;
    aRghNode.Begin = aNode.Begin + aSplit;
    aRghNode.Count = aNode.Count - aSplit;
    aLftNode.Level = aRghNode.Level = aNode.Level + 1;
    aNode.Left = aLft;

    if (theCtx.IsParallel && aNode.Count > THE_TASK_GRAIN)
    {
      tbb::parallel_invoke([&]() { buildNode(theCtx, aLft, aLftBounds); },
                           [&]() { buildNode(theCtx, aLft + 1, aRghBounds); });
    }
    else
    {
      buildNode(theCtx, aLft, aLftBounds);
      buildNode(theCtx, aLft + 1, aRghBounds);
    }
  }

  //! Copies the build nodes into the tree in breadth-first order.
  static void emitTree(const tbb::concurrent_vector<BuildNode>& theNodes, BVH_Tree<T, N>* theTree)
  {
    std::vector<int> anOrder;
    anOrder.reserve(theNodes.size());
    anOrder.push_back(0);
    for (size_t i = 0; i < anOrder.size(); ++i)
    {
      const BuildNode& aNode = theNodes[anOrder[i]];
      if (aNode.Left >= 0)
      {
        anOrder.push_back(aNode.Left);
        anOrder.push_back(aNode.Left + 1);
      }
    }

    theTree->Reserve(int(anOrder.size()));
    int aDepth = 0;
    int aNextChild = 1; // tree index of the next child to be placed
    for (const int aBuildIndex : anOrder)
    {
      const BuildNode& aNode = theNodes[aBuildIndex];
      int aTreeIndex;
      if (aNode.Left < 0)
        aTreeIndex = theTree->AddLeafNode(aNode.Begin, aNode.Begin + aNode.Count - 1);
      else
      {
        aTreeIndex = theTree->AddInnerNode(typename BVH_Tree<T, N>::BVH_VecNt(),
                                           typename BVH_Tree<T, N>::BVH_VecNt(), aNextChild, aNextChild + 1);
        aNextChild += 2;
      }
      theTree->Level(aTreeIndex) = aNode.Level;
      aDepth = std::max(aDepth, aNode.Level);
    }
    theTree->SetDepth(aDepth);
  }

  //! Moves element thePrims[k].Index of the original order to position k,
  //! with at most one Swap per element.
  static void reorderSet(BVH_Set<T, N>* theSet, const BVH_BuildPrimitive<T>* thePrims, const int theSize)
  {
    const int aSize = theSize;
    std::vector<int> aPosOf(aSize), anElemAt(aSize);
    for (int i = 0; i < aSize; ++i)
      aPosOf[i] = anElemAt[i] = i;
    for (int k = 0; k < aSize; ++k)
    {
      const int anElem = thePrims[k].Index;
      const int aPos = aPosOf[anElem];
      if (aPos == k)
        continue;
      theSet->Swap(k, aPos);
      const int aDisplaced = anElemAt[k];
      anElemAt[aPos] = aDisplaced;
      aPosOf[aDisplaced] = aPos;
      anElemAt[k] = anElem;
      aPosOf[anElem] = k;
    }
  }

  //! Leaf boxes from the elements, then inner boxes from their children.
  //! Children are always numbered after their parent, so a backward pass
  //! sees every child before its parent.
  static void computeNodeBoxes(const BVH_Set<T, N>* theSet, BVH_Tree<T, N>* theTree, const bool theIsParallel)
  {
    const int aNbNodes = theTree->Length();
    forEach(aNbNodes, theIsParallel, 1024, [&](const int aNode) {
      if (!theTree->IsOuter(aNode))
        return;
      BVH_Box<T, N> aBox;
      for (int anElem = theTree->BegPrimitive(aNode); anElem <= theTree->EndPrimitive(aNode); ++anElem)
        aBox.Combine(theSet->Box(anElem));
      theTree->MinPoint(aNode) = aBox.CornerMin();
      theTree->MaxPoint(aNode) = aBox.CornerMax();
    });
    for (int aNode = aNbNodes - 1; aNode >= 0; --aNode)
    {
      if (theTree->IsOuter(aNode))
        continue;
      const int aLft = theTree->template Child<0>(aNode);
      const int aRgh = theTree->template Child<1>(aNode);
      theTree->MinPoint(aNode) = theTree->MinPoint(aLft).cwiseMin(theTree->MinPoint(aRgh));
      theTree->MaxPoint(aNode) = theTree->MaxPoint(aLft).cwiseMax(theTree->MaxPoint(aRgh));
    }
  }

protected:
  int myNumOfThreads;
};

#endif

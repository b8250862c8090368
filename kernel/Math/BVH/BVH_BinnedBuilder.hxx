#ifndef BVH_BinnedBuilder_HeaderFile
#define BVH_BinnedBuilder_HeaderFile

#include <BVH_QueueBuilder.hxx>

//! Builder choosing each split with the surface area heuristic over Bins
//! equal bins of the primitive centres, on every spatial axis (or only the
//! longest one when main-axis splits are forced).
template <class T, int N, int Bins = BVH_Constants_NbBinsOptimal>
class BVH_BinnedBuilder : public BVH_QueueBuilder<T, N>
{
public:
  typedef BVH_QueueBuilder<T, N> base_type_;
  BVH_DEFINE_TEMPLATE_RTTI(BVH_BinnedBuilder, base_type_,
                           (BVH::TemplateTypeName<T, N>("BVH_BinnedBuilder") + "<" + std::to_string(Bins) + ">"))

public:
  static_assert(Bins >= 2, "at least two bins are needed to split");

  BVH_BinnedBuilder(const int theLeafNodeSize = BVH_Constants_LeafNodeSizeDefault,
                    const int theMaxTreeDepth = BVH_Constants_MaxTreeDepth,
                    const bool theDoMainSplits = false,
                    const int theNumOfThreads = 1)
  : BVH_QueueBuilder<T, N>(theLeafNodeSize, theMaxTreeDepth, theNumOfThreads),
    myUseMainAxis(theDoMainSplits)
  {
  }

  bool UseMainAxis() const { return myUseMainAxis; }

protected:
  int splitPrimitives(BVH_BuildPrimitive<T>* thePrims, const int theCount,
                      const BVH_CentroidBounds<T>& theBounds,
                      BVH_CentroidBounds<T>& theLeftBounds,
                      BVH_CentroidBounds<T>& theRightBounds) const override
  {
    const int anAxes = BVH::SpatialAxes<N>::Value;
    const T* aCMin = theBounds.Min;
    const T* aCMax = theBounds.Max;

    int aMainAxis = 0;
    for (int anAxis = 1; anAxis < anAxes; ++anAxis)
      if (aCMax[anAxis] - aCMin[anAxis] > aCMax[aMainAxis] - aCMin[aMainAxis])
        aMainAxis = anAxis;

    // Small nodes use fewer bins: the sweeps over the bins would cost more
    // than the primitives themselves.
    const int aNbBins = theCount < 2 * Bins ? std::max(std::min(theCount / 2, Bins), std::min(4, Bins)) : Bins;

    // One pass fills the bins of every axis at once: the primitives are read once per level.
    T aScale[3] = {T(0), T(0), T(0)};
    bool aToSplit[3] = {false, false, false};
    for (int anAxis = 0; anAxis < anAxes; ++anAxis)
    {
      const T anExtent = aCMax[anAxis] - aCMin[anAxis];
      // all centres in one plane across this axis (or not numbers): no split there
      aToSplit[anAxis] = anExtent > T(0) && (!myUseMainAxis || anAxis == aMainAxis);
      if (aToSplit[anAxis])
        aScale[anAxis] = T(aNbBins) / anExtent;
    }

    Bin aBins[3][Bins];
    for (int anAxis = 0; anAxis < anAxes; ++anAxis)
      if (aToSplit[anAxis])
        for (int k = 0; k < aNbBins; ++k)
          aBins[anAxis][k].Clear();
    for (int i = 0; i < theCount; ++i)
    {
      // Copied to locals: the bins and the primitives are both arrays of T,
      // and the compiler would otherwise reload the primitive after every store.
      // The axes are written out: this loop is the hot spot of the build, and
      // compilers at -O2 keep a three-step loop as a loop.
      const BVH_BuildPrimitive<T> aPrim = thePrims[i];
      if (aToSplit[0])
        aBins[0][binIndex(aPrim.Center[0], aCMin[0], aScale[0], aNbBins)].Add(aPrim);
      if (aToSplit[1])
        aBins[1][binIndex(aPrim.Center[1], aCMin[1], aScale[1], aNbBins)].Add(aPrim);
      if (aToSplit[2])
        aBins[2][binIndex(aPrim.Center[2], aCMin[2], aScale[2], aNbBins)].Add(aPrim);
    }

    int aBestAxis = -1, aBestBin = -1, aBestImbalance = 0;
    T aBestCost = std::numeric_limits<T>::max();
    for (int anAxis = 0; anAxis < anAxes; ++anAxis)
    {
      if (!aToSplit[anAxis])
        continue;
      const Bin* aBinsOfAxis = aBins[anAxis];

      // Sweep from the right to know every right part, then from the left.
      T aRightArea[Bins];
      int aRightCount[Bins];
      Bin anAcc;
      anAcc.Clear();
      for (int k = aNbBins - 1; k > 0; --k)
      {
        anAcc.Combine(aBinsOfAxis[k]);
        aRightArea[k] = anAcc.Area(anAxes);
        aRightCount[k] = anAcc.Count;
      }
      anAcc.Clear();
      for (int k = 0; k < aNbBins - 1; ++k)
      {
        anAcc.Combine(aBinsOfAxis[k]);
        const int aLeftCount = anAcc.Count;
        const int aRightCnt = aRightCount[k + 1];
        if (aLeftCount == 0 || aRightCnt == 0)
          continue;
        const T aCost = anAcc.Area(anAxes) * T(aLeftCount) + aRightArea[k + 1] * T(aRightCnt);
        const int anImbalance = aLeftCount > aRightCnt ? aLeftCount - aRightCnt : aRightCnt - aLeftCount;
        // Equal costs (flat or collinear sets have zero areas) go to the more balanced split.
        if (aCost < aBestCost || (aCost == aBestCost && anImbalance < aBestImbalance))
        {
          aBestCost = aCost;
          aBestAxis = anAxis;
          aBestBin = k;
          aBestImbalance = anImbalance;
        }
      }
    }
    if (aBestAxis < 0)
      return 0;

    // Hoare partition that also gathers the centre bounds of both sides,
    // so that the children need no pass of their own for them.
    const T aMin = aCMin[aBestAxis];
    const T aBestScale = aScale[aBestAxis];
    auto toLeft = [&](const BVH_BuildPrimitive<T>& thePrim) {
      return binIndex(thePrim.Center[aBestAxis], aMin, aBestScale, aNbBins) <= aBestBin;
    };
    theLeftBounds.Clear();
    theRightBounds.Clear();
    int i = 0, j = theCount - 1;
    for (;;)
    {
      while (i <= j && toLeft(thePrims[i]))
        theLeftBounds.Add(thePrims[i++]);
      while (i <= j && !toLeft(thePrims[j]))
        theRightBounds.Add(thePrims[j--]);
      if (i > j)
        break;
      std::swap(thePrims[i], thePrims[j]);
      theLeftBounds.Add(thePrims[i++]);
      theRightBounds.Add(thePrims[j--]);
    }
    return i;
  }

private:
  //! Bin of a centre; the same rounding serves binning and partitioning, so
  //! that the counts of the chosen split are exactly those of the partition.
  static int binIndex(const T theCenter, const T theMin, const T theScale, const int theNbBins)
  {
    const T aPos = (theCenter - theMin) * theScale;
    if (!(aPos > T(0)))
      return 0;
    if (aPos >= T(theNbBins))
      return theNbBins - 1;
    return int(aPos);
  }

  //! Box and count of the primitives of one bin, with the box kept as the
  //! primitives' (lower bounds, negated upper bounds). An empty bin holds an
  //! inverted box, so that adding needs no test.
  struct Bin
  {
    T Bounds[6];
    int Count;

    void Clear()
    {
      Count = 0;
      for (int i = 0; i < 6; ++i)
        Bounds[i] = std::numeric_limits<T>::max();
    }
    void Add(const BVH_BuildPrimitive<T>& thePrim)
    {
      ++Count;
      lower(thePrim.Bounds);
    }
    void Combine(const Bin& theOther)
    {
      Count += theOther.Count;
      lower(theOther.Bounds);
    }
    //! Six minimums written out, for the same reason as the binning loop.
    void lower(const T* theBounds)
    {
      Bounds[0] = theBounds[0] < Bounds[0] ? theBounds[0] : Bounds[0];
      Bounds[1] = theBounds[1] < Bounds[1] ? theBounds[1] : Bounds[1];
      Bounds[2] = theBounds[2] < Bounds[2] ? theBounds[2] : Bounds[2];
      Bounds[3] = theBounds[3] < Bounds[3] ? theBounds[3] : Bounds[3];
      Bounds[4] = theBounds[4] < Bounds[4] ? theBounds[4] : Bounds[4];
      Bounds[5] = theBounds[5] < Bounds[5] ? theBounds[5] : Bounds[5];
    }
    T Area(const int theAxes) const
    {
      if (Count == 0)
        return T(0);
      T aSize[3] = {T(0), T(0), T(0)};
      for (int i = 0; i < theAxes; ++i)
        aSize[i] = -Bounds[i + 3] - Bounds[i];
      if (theAxes == 2)
        return aSize[0] + aSize[1];
      return aSize[0] * aSize[1] + aSize[1] * aSize[2] + aSize[2] * aSize[0];
    }
  };

  bool myUseMainAxis;
};

#endif

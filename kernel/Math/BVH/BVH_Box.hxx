#ifndef BVH_Box_HeaderFile
#define BVH_Box_HeaderFile

#include <BVH_Constants.hxx>
#include <BVH_Types.hxx>

#include <limits>

//! Axis-aligned box in N dimensions. A default box is invalid (empty): it
//! holds no point, overlaps nothing and becomes the box of the first point or
//! box added to it.
template <class T, int N>
class BVH_Box
{
public:
  typedef typename BVH::VectorType<T, N>::Type BVH_VecNt;

  BVH_Box() : myIsInited(false) {}
  //! Box holding the single point thePoint.
  explicit BVH_Box(const BVH_VecNt& thePoint) : myMinPoint(thePoint), myMaxPoint(thePoint), myIsInited(true) {}
  BVH_Box(const BVH_VecNt& theMinPoint, const BVH_VecNt& theMaxPoint)
  : myMinPoint(theMinPoint), myMaxPoint(theMaxPoint), myIsInited(true)
  {
  }

  //! Makes the box invalid (empty).
  void Clear() { myIsInited = false; }
  bool IsValid() const { return myIsInited; }

  //! Grows the box to hold thePoint.
  void Add(const BVH_VecNt& thePoint)
  {
    if (!myIsInited)
    {
      myMinPoint = thePoint;
      myMaxPoint = thePoint;
      myIsInited = true;
      return;
    }
    myMinPoint = myMinPoint.cwiseMin(thePoint);
    myMaxPoint = myMaxPoint.cwiseMax(thePoint);
  }

  //! Grows the box to hold theBox; an invalid theBox changes nothing.
  void Combine(const BVH_Box& theBox)
  {
    if (!theBox.myIsInited)
      return;
    if (!myIsInited)
    {
      *this = theBox;
      return;
    }
    myMinPoint = myMinPoint.cwiseMin(theBox.myMinPoint);
    myMaxPoint = myMaxPoint.cwiseMax(theBox.myMaxPoint);
  }

  const BVH_VecNt& CornerMin() const { return myMinPoint; }
  const BVH_VecNt& CornerMax() const { return myMaxPoint; }
  BVH_VecNt& CornerMin() { return myMinPoint; }
  BVH_VecNt& CornerMax() { return myMaxPoint; }

  //! Surface area in 3D and 4D (the fourth axis ignored), perimeter in 2D;
  //! 0 for an invalid box. This is the cost measure of the SAH builders.
  T Area() const
  {
    if (!myIsInited)
      return T(0);
    const BVH_VecNt aSize = myMaxPoint - myMinPoint;
    if (N == 2)
      return T(2) * (aSize[0] + aSize[1]);
    return T(2) * (aSize[0] * aSize[1] + aSize[1] * aSize[2] + aSize[2] * aSize[0]);
  }

  BVH_VecNt Size() const { return myMaxPoint - myMinPoint; }
  BVH_VecNt Center() const { return (myMinPoint + myMaxPoint) * T(0.5); }
  T Center(const int theAxis) const { return (myMinPoint[theAxis] + myMaxPoint[theAxis]) * T(0.5); }

  //! True when the boxes have no common point (touching boxes overlap) or
  //! either is invalid. Only the spatial axes are compared.
  bool IsOut(const BVH_Box& theOther) const
  {
    if (!myIsInited || !theOther.myIsInited)
      return true;
    return IsOut(theOther.myMinPoint, theOther.myMaxPoint);
  }
  bool IsOut(const BVH_VecNt& theMinPoint, const BVH_VecNt& theMaxPoint) const
  {
    if (!myIsInited)
      return true;
    for (int anAxis = 0; anAxis < BVH::SpatialAxes<N>::Value; ++anAxis)
    {
      if (theMinPoint[anAxis] > myMaxPoint[anAxis] || theMaxPoint[anAxis] < myMinPoint[anAxis])
        return true;
    }
    return false;
  }
  bool IsOut(const BVH_VecNt& thePoint) const
  {
    if (!myIsInited)
      return true;
    for (int anAxis = 0; anAxis < BVH::SpatialAxes<N>::Value; ++anAxis)
    {
      if (thePoint[anAxis] < myMinPoint[anAxis] || thePoint[anAxis] > myMaxPoint[anAxis])
        return true;
    }
    return false;
  }

  //! True when theOther lies wholly inside this box; theHasOverlap tells
  //! whether they overlap at all.
  bool Contains(const BVH_Box& theOther, bool& theHasOverlap) const
  {
    theHasOverlap = !IsOut(theOther);
    if (!theHasOverlap)
      return false;
    for (int anAxis = 0; anAxis < BVH::SpatialAxes<N>::Value; ++anAxis)
    {
      if (theOther.myMinPoint[anAxis] < myMinPoint[anAxis] || theOther.myMaxPoint[anAxis] > myMaxPoint[anAxis])
        return false;
    }
    return true;
  }

  //! Box of the eight corners moved by theTrsf (affine or projective: each
  //! corner is divided by its resulting w). Only defined for N = 3 and 4.
  BVH_Box Transformed(const NCollection_Mat4<T>& theTrsf) const
  {
    static_assert(N >= 3, "BVH_Box::Transformed needs three spatial axes");
    BVH_Box aResult;
    if (!myIsInited)
      return aResult;
    for (int aCorner = 0; aCorner < 8; ++aCorner)
    {
      const NCollection_Vec4<T> aPnt((aCorner & 1) ? myMaxPoint[0] : myMinPoint[0],
                                     (aCorner & 2) ? myMaxPoint[1] : myMinPoint[1],
                                     (aCorner & 4) ? myMaxPoint[2] : myMinPoint[2], T(1));
      NCollection_Vec4<T> aMoved = theTrsf * aPnt;
      if (aMoved.w() != T(0) && aMoved.w() != T(1))
        aMoved /= aMoved.w();
      BVH_VecNt aCornerN;
      for (int i = 0; i < 3; ++i)
        aCornerN[i] = aMoved[i];
      aResult.Add(aCornerN);
    }
    return aResult;
  }

private:
  BVH_VecNt myMinPoint;
  BVH_VecNt myMaxPoint;
  bool myIsInited;
};

#endif

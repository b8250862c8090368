#ifndef BVH_Tools_HeaderFile
#define BVH_Tools_HeaderFile

#include <BVH_Box.hxx>

//! Distance and intersection helpers for boxes and triangles of the hierarchy.
//! Only the spatial axes (x, y, z) take part.
template <class T, int N>
class BVH_Tools
{
public:
  typedef typename BVH::VectorType<T, N>::Type BVH_VecNt;

  //! Squared distance from a point to a box (0 inside).
  static T PointBoxSquareDistance(const BVH_VecNt& thePoint, const BVH_VecNt& theCMin, const BVH_VecNt& theCMax)
  {
    T aDist = T(0);
    for (int i = 0; i < BVH::SpatialAxes<N>::Value; ++i)
    {
      T aGap = T(0);
      if (thePoint[i] < theCMin[i])
        aGap = theCMin[i] - thePoint[i];
      else if (thePoint[i] > theCMax[i])
        aGap = thePoint[i] - theCMax[i];
      aDist += aGap * aGap;
    }
    return aDist;
  }

  //! The point of the box nearest to thePoint.
  static BVH_VecNt PointBoxProjection(const BVH_VecNt& thePoint, const BVH_VecNt& theCMin, const BVH_VecNt& theCMax)
  {
    return thePoint.cwiseMax(theCMin).cwiseMin(theCMax);
  }

  //! Squared distance between two boxes (0 when they overlap).
  static T BoxBoxSquareDistance(const BVH_VecNt& theCMin1, const BVH_VecNt& theCMax1,
                                const BVH_VecNt& theCMin2, const BVH_VecNt& theCMax2)
  {
    T aDist = T(0);
    for (int i = 0; i < BVH::SpatialAxes<N>::Value; ++i)
    {
      T aGap = T(0);
      if (theCMax1[i] < theCMin2[i])
        aGap = theCMin2[i] - theCMax1[i];
      else if (theCMax2[i] < theCMin1[i])
        aGap = theCMin1[i] - theCMax2[i];
      aDist += aGap * aGap;
    }
    return aDist;
  }

  //! Slab test of the ray theOrigin + t * theDir (t >= 0) against a box.
  //! On a hit returns true with the entry and exit parameters (theTimeEnter
  //! clamped to 0 when the origin is inside). A zero direction component
  //! hits only when the origin lies within that slab.
  static bool RayBoxIntersection(const BVH_VecNt& theOrigin, const BVH_VecNt& theDir,
                                 const BVH_VecNt& theCMin, const BVH_VecNt& theCMax,
                                 T& theTimeEnter, T& theTimeLeave)
  {
    T aNear = T(0);
    T aFar = std::numeric_limits<T>::max();
    for (int i = 0; i < BVH::SpatialAxes<N>::Value; ++i)
    {
      if (theDir[i] == T(0))
      {
        if (theOrigin[i] < theCMin[i] || theOrigin[i] > theCMax[i])
          return false;
        continue;
      }
      T aT1 = (theCMin[i] - theOrigin[i]) / theDir[i];
      T aT2 = (theCMax[i] - theOrigin[i]) / theDir[i];
      if (aT1 > aT2)
        std::swap(aT1, aT2);
      aNear = aT1 > aNear ? aT1 : aNear;
      aFar = aT2 < aFar ? aT2 : aFar;
      if (aNear > aFar)
        return false;
    }
    theTimeEnter = aNear;
    theTimeLeave = aFar;
    return true;
  }

  //! The point of triangle (theA, theB, theC) nearest to thePoint
  //! (by Voronoi regions of the vertices, the edges and the face).
  static BVH_VecNt PointTriangleProjection(const BVH_VecNt& thePoint, const BVH_VecNt& theA,
                                           const BVH_VecNt& theB, const BVH_VecNt& theC)
  {
    const BVH_VecNt anAB = theB - theA, anAC = theC - theA, anAP = thePoint - theA;
    const T aD1 = dot(anAB, anAP), aD2 = dot(anAC, anAP);
    if (aD1 <= T(0) && aD2 <= T(0))
      return theA;
    const BVH_VecNt aBP = thePoint - theB;
    const T aD3 = dot(anAB, aBP), aD4 = dot(anAC, aBP);
    if (aD3 >= T(0) && aD4 <= aD3)
      return theB;
    const T aVC = aD1 * aD4 - aD3 * aD2;
    if (aVC <= T(0) && aD1 >= T(0) && aD3 <= T(0))
      return theA + anAB * (aD1 / (aD1 - aD3));
    const BVH_VecNt aCP = thePoint - theC;
    const T aD5 = dot(anAB, aCP), aD6 = dot(anAC, aCP);
    if (aD6 >= T(0) && aD5 <= aD6)
      return theC;
    const T aVB = aD5 * aD2 - aD1 * aD6;
    if (aVB <= T(0) && aD2 >= T(0) && aD6 <= T(0))
      return theA + anAC * (aD2 / (aD2 - aD6));
    const T aVA = aD3 * aD6 - aD5 * aD4;
    if (aVA <= T(0) && (aD4 - aD3) >= T(0) && (aD5 - aD6) >= T(0))
      return theB + (theC - theB) * ((aD4 - aD3) / ((aD4 - aD3) + (aD5 - aD6)));
    const T aDenom = aVA + aVB + aVC;
    if (aDenom == T(0))
      return theA; // degenerate triangle whose vertices coincide
    const T aV = aVB / aDenom, aW = aVC / aDenom;
    return theA + anAB * aV + anAC * aW;
  }

  static T PointTriangleSquareDistance(const BVH_VecNt& thePoint, const BVH_VecNt& theA,
                                       const BVH_VecNt& theB, const BVH_VecNt& theC)
  {
    const BVH_VecNt aDiff = PointTriangleProjection(thePoint, theA, theB, theC) - thePoint;
    return dot(aDiff, aDiff);
  }

private:
  static T dot(const BVH_VecNt& theA, const BVH_VecNt& theB)
  {
    T aSum = T(0);
    for (int i = 0; i < BVH::SpatialAxes<N>::Value; ++i)
      aSum += theA[i] * theB[i];
    return aSum;
  }
};

#endif

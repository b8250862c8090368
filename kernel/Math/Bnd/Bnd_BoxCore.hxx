#ifndef Bnd_BoxCore_HeaderFile
#define Bnd_BoxCore_HeaderFile

#include <Standard_ConstructionError.hxx>
#include <Standard_Real.hxx>

//! Shared state and rules of the axis-aligned boxes Bnd_Box (N = 3) and
//! Bnd_Box2d (N = 2): stored bounds, gap and flags (void, one open flag per
//! side). Not a public class: the two boxes wrap it.
template <int N>
struct Bnd_BoxCore
{
  static constexpr int VoidMask = 0x01;
  //! Flag of the lower side of axis theAxis: 0x02 for X, 0x08 for Y, 0x20 for Z.
  static constexpr int MinMask(const int theAxis) { return 1 << (1 + 2 * theAxis); }
  //! Flag of the upper side: 0x04 for X, 0x10 for Y, 0x40 for Z.
  static constexpr int MaxMask(const int theAxis) { return 1 << (2 + 2 * theAxis); }
  static constexpr int WholeMask = ((1 << (2 * N)) - 1) << 1;

  //! The coordinate Get returns for an open side.
  static Standard_Real Infinite() { return 1.0e+100; }

  Standard_Real Min[N];
  Standard_Real Max[N];
  Standard_Real Gap;
  int Flags;

  Bnd_BoxCore() { SetVoid(); }

  void SetVoid()
  {
    // Stored bounds in reverse order: a void box has no finite part.
    for (int i = 0; i < N; ++i)
    {
      Min[i] = RealLast();
      Max[i] = -RealLast();
    }
    Gap = 0.0;
    Flags = VoidMask;
  }

  bool IsVoid() const { return (Flags & VoidMask) != 0; }
  bool IsWhole() const { return (Flags & WholeMask) == WholeMask; }
  bool IsOpen() const { return (Flags & WholeMask) != 0; }
  bool IsOpenMin(const int theAxis) const { return (Flags & MinMask(theAxis)) != 0; }
  bool IsOpenMax(const int theAxis) const { return (Flags & MaxMask(theAxis)) != 0; }
  bool HasFinitePart() const { return !IsVoid() && Max[0] >= Min[0]; }

  //! Grows the stored bounds to hold [theLo, theHi] (sorted per axis).
  void Update(const Standard_Real theLo[N], const Standard_Real theHi[N])
  {
    const bool anIsVoid = IsVoid();
    for (int i = 0; i < N; ++i)
    {
      const Standard_Real aLo = theLo[i] < theHi[i] ? theLo[i] : theHi[i];
      const Standard_Real aHi = theLo[i] < theHi[i] ? theHi[i] : theLo[i];
      Min[i] = anIsVoid || aLo < Min[i] ? aLo : Min[i];
      Max[i] = anIsVoid || aHi > Max[i] ? aHi : Max[i];
    }
    Flags &= ~VoidMask;
  }

  //! Bounds with the gap, open sides at -/+ Infinite().
  void Get(Standard_Real theLo[N], Standard_Real theHi[N]) const
  {
    if (IsVoid())
      throw Standard_ConstructionError("Bnd_Box is void");
    for (int i = 0; i < N; ++i)
    {
      theLo[i] = IsOpenMin(i) ? -Infinite() : Min[i] - Gap;
      theHi[i] = IsOpenMax(i) ? Infinite() : Max[i] + Gap;
    }
  }

  //! Void, or finite along theAxis with a stored width below theTol.
  bool IsThin(const int theAxis, const Standard_Real theTol) const
  {
    if (IsWhole())
      return false;
    if (IsVoid())
      return true;
    if (IsOpenMin(theAxis) || IsOpenMax(theAxis))
      return false;
    return Max[theAxis] - Min[theAxis] < theTol;
  }

  //! Opens the sides towards which the direction points. Components within
  //! rounding of zero open nothing: a direction along X computed through a
  //! rotation must not open the other sides.
  void AddDirection(const Standard_Real theDir[N])
  {
    const Standard_Real anEps = 1.0e-14;
    for (int i = 0; i < N; ++i)
    {
      if (theDir[i] < -anEps)
        Flags |= MinMask(i);
      else if (theDir[i] > anEps)
        Flags |= MaxMask(i);
    }
  }

  void Add(const Bnd_BoxCore& theOther)
  {
    if (theOther.IsVoid())
      return;
    if (IsVoid())
    {
      *this = theOther;
      return;
    }
    if (theOther.HasFinitePart())
      Update(theOther.Min, theOther.Max);
    Flags |= (theOther.Flags & WholeMask);
    Gap = Gap > theOther.Gap ? Gap : theOther.Gap;
  }

  bool IsOut(const Standard_Real thePnt[N]) const
  {
    if (IsWhole())
      return false;
    if (IsVoid())
      return true;
    for (int i = 0; i < N; ++i)
    {
      if ((!IsOpenMin(i) && thePnt[i] < Min[i] - Gap) || (!IsOpenMax(i) && thePnt[i] > Max[i] + Gap))
        return true;
    }
    return false;
  }

  bool IsOut(const Bnd_BoxCore& theOther) const
  {
    if (IsVoid() || theOther.IsVoid())
      return true;
    // A box without finite part (whole) has no side that could separate.
    if (IsWhole() || theOther.IsWhole() || !HasFinitePart() || !theOther.HasFinitePart())
      return false;
    const Standard_Real aDelta = Gap + theOther.Gap;
    for (int i = 0; i < N; ++i)
    {
      if (!IsOpenMin(i) && !theOther.IsOpenMax(i) && Min[i] - theOther.Max[i] > aDelta)
        return true;
      if (!IsOpenMax(i) && !theOther.IsOpenMin(i) && theOther.Min[i] - Max[i] > aDelta)
        return true;
    }
    return false;
  }

  Standard_Real SquareExtent() const
  {
    if (IsVoid())
      return 0.0;
    Standard_Real aLo[N], aHi[N];
    Get(aLo, aHi);
    Standard_Real aSum = 0.0;
    for (int i = 0; i < N; ++i)
      aSum += (aHi[i] - aLo[i]) * (aHi[i] - aLo[i]);
    return aSum;
  }

  //! The box moved by a transformation given as two functions: thePointMap
  //! moves a point in place, theVectorMap a direction (no translation). The
  //! stored bounds' corners are moved; the gap is scaled by theScale; each
  //! open side opens the sides its direction is carried to.
  template <class PointMap, class VectorMap>
  Bnd_BoxCore Transformed(const PointMap& thePointMap, const VectorMap& theVectorMap, const Standard_Real theScale) const
  {
    Bnd_BoxCore aNew;
    if (HasFinitePart())
    {
      for (int aCorner = 0; aCorner < (1 << N); ++aCorner)
      {
        Standard_Real aPnt[N];
        for (int i = 0; i < N; ++i)
          aPnt[i] = (aCorner & (1 << i)) ? Max[i] : Min[i];
        thePointMap(aPnt);
        aNew.Update(aPnt, aPnt);
      }
    }
    else
      aNew.Flags &= ~VoidMask; // open sides without a finite point are not void
    aNew.Gap = Gap * (theScale < 0.0 ? -theScale : theScale);
    for (int i = 0; i < N; ++i)
    {
      for (int aSide = 0; aSide < 2; ++aSide)
      {
        if ((Flags & (aSide == 0 ? MinMask(i) : MaxMask(i))) == 0)
          continue;
        Standard_Real aDir[N];
        for (int k = 0; k < N; ++k)
          aDir[k] = k != i ? 0.0 : (aSide == 0 ? -1.0 : 1.0);
        theVectorMap(aDir);
        aNew.AddDirection(aDir);
      }
    }
    return aNew;
  }
};

#endif

#ifndef SelectMgr_ViewClipRange_HeaderFile
#define SelectMgr_ViewClipRange_HeaderFile

#include <Bnd_Range.hxx>
#include <NCollection_Vec4.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <vector>

//! Depths along a picking ray that clipping planes cut away: a hit at such a
//! depth is not a hit. A plane (a, b, c, d) keeps the points where
//! a x + b y + c z + d >= 0; a chain of planes cuts only where all of its
//! planes cut (the inside of a box of planes), separate planes or chains
//! each cut their own part.
class SelectMgr_ViewClipRange
{
public:
  SelectMgr_ViewClipRange() {}

  //! True when the ray is cut at theDepth.
  Standard_Boolean IsClipped(const Standard_Real theDepth) const
  {
    for (const Bnd_Range& aRange : myClipRanges)
    {
      Standard_Real aMin = 0.0, aMax = 0.0;
      aRange.GetBounds(aMin, aMax);
      if (theDepth >= aMin && theDepth <= aMax)
        return Standard_True;
    }
    return Standard_False;
  }

  //! True when no part of the ray is cut.
  Standard_Boolean IsVoid() const { return myClipRanges.empty(); }
  void SetVoid() { myClipRanges.clear(); }

  //! Adds the part of the ray theOrigin + theDepth * theDir cut by a chain of
  //! planes (a single plane is a chain of one).
  void AddClippingChain(const std::vector<NCollection_Vec4<Standard_Real>>& theChain, const gp_Pnt& theOrigin,
                        const gp_Dir& theDir)
  {
    if (theChain.empty())
      return;
    Standard_Real aMin = -RealLast(), aMax = RealLast();
    for (const NCollection_Vec4<Standard_Real>& anEq : theChain)
    {
      const Standard_Real aV0 = anEq.x() * theOrigin.X() + anEq.y() * theOrigin.Y() + anEq.z() * theOrigin.Z() + anEq.w();
      const Standard_Real aV1 = anEq.x() * theDir.X() + anEq.y() * theDir.Y() + anEq.z() * theDir.Z();
      if (aV1 == 0.0)
      {
        if (aV0 >= 0.0)
          return; // this plane keeps the whole ray, so the chain cuts nothing
        continue;
      }
      // cut where aV0 + t * aV1 < 0
      const Standard_Real aT = -aV0 / aV1;
      if (aV1 > 0.0)
        aMax = Min(aMax, aT);
      else
        aMin = Max(aMin, aT);
      if (aMin > aMax)
        return;
    }
    myClipRanges.push_back(Bnd_Range(aMin, aMax));
  }

  const std::vector<Bnd_Range>& ClipRanges() const { return myClipRanges; }

private:
  std::vector<Bnd_Range> myClipRanges;
};

#endif

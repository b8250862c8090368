#ifndef Bnd_Box_HeaderFile
#define Bnd_Box_HeaderFile

#include <Bnd_BoxCore.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

//! Axis-aligned bounding box in 3D.
//!
//! A box is void (holds nothing), finite, or open on some sides (unbounded
//! towards -X, +X ...), or whole (open on every side). It also carries a gap:
//! a tolerance by which every finite side is pushed outwards when the box is
//! read (Get, CornerMin/CornerMax) or tested (IsOut). The stored bounds are
//! those of the points added, whatever the open sides: FinitePart gives them
//! back as a closed box.
class Bnd_Box
{
public:
  //! Void box, gap 0.
  Bnd_Box();
  //! Box with the given corners, gap 0.
  Bnd_Box(const gp_Pnt& theMin, const gp_Pnt& theMax);

  //! Makes the box whole (open on every side).
  void SetWhole() { myCore.Flags = Core::WholeMask; }
  //! Makes the box void, gap 0.
  void SetVoid();
  //! The box of one point (gap kept at 0).
  void Set(const gp_Pnt& theP)
  {
    SetVoid();
    Add(theP);
  }
  //! The box of the half-line from theP along theD.
  void Set(const gp_Pnt& theP, const gp_Dir& theD)
  {
    SetVoid();
    Add(theP, theD);
  }

  //! Grows the stored bounds to hold the box [aXmin, aXmax] x ...; a void box
  //! becomes that box. Bounds given in the wrong order are sorted.
  void Update(const Standard_Real aXmin, const Standard_Real aYmin, const Standard_Real aZmin,
              const Standard_Real aXmax, const Standard_Real aYmax, const Standard_Real aZmax);
  //! Grows the stored bounds to hold the point.
  void Update(const Standard_Real X, const Standard_Real Y, const Standard_Real Z);

  Standard_Real GetGap() const { return myCore.Gap; }
  //! Sets the gap to |theTol|.
  void SetGap(const Standard_Real theTol) { myCore.Gap = Abs(theTol); }
  //! Grows the gap to at least |theTol| (never shrinks it).
  void Enlarge(const Standard_Real theTol) { myCore.Gap = Max(myCore.Gap, Abs(theTol)); }

  //! The bounds with the gap applied; open sides give -/+ Bnd_Box::Infinite().
  //! Raises Standard_ConstructionError for a void box.
  void Get(Standard_Real& theXmin, Standard_Real& theYmin, Standard_Real& theZmin,
           Standard_Real& theXmax, Standard_Real& theYmax, Standard_Real& theZmax) const;
  //! Lower corner as Get gives it. Raises Standard_ConstructionError for a void box.
  gp_Pnt CornerMin() const;
  //! Upper corner as Get gives it. Raises Standard_ConstructionError for a void box.
  gp_Pnt CornerMax() const;

  //! The coordinate Get returns for an open side.
  static Standard_Real Infinite() { return Core::Infinite(); }

  void OpenXmin() { myCore.Flags |= Core::MinMask(0); }
  void OpenXmax() { myCore.Flags |= Core::MaxMask(0); }
  void OpenYmin() { myCore.Flags |= Core::MinMask(1); }
  void OpenYmax() { myCore.Flags |= Core::MaxMask(1); }
  void OpenZmin() { myCore.Flags |= Core::MinMask(2); }
  void OpenZmax() { myCore.Flags |= Core::MaxMask(2); }

  Standard_Boolean IsOpen() const { return myCore.IsOpen(); }
  Standard_Boolean IsOpenXmin() const { return myCore.IsOpenMin(0); }
  Standard_Boolean IsOpenXmax() const { return myCore.IsOpenMax(0); }
  Standard_Boolean IsOpenYmin() const { return myCore.IsOpenMin(1); }
  Standard_Boolean IsOpenYmax() const { return myCore.IsOpenMax(1); }
  Standard_Boolean IsOpenZmin() const { return myCore.IsOpenMin(2); }
  Standard_Boolean IsOpenZmax() const { return myCore.IsOpenMax(2); }

  Standard_Boolean IsWhole() const { return myCore.IsWhole(); }
  Standard_Boolean IsVoid() const { return myCore.IsVoid(); }

  //! True when the box is void, or finite along X with stored width below theTol.
  Standard_Boolean IsXThin(const Standard_Real theTol) const { return myCore.IsThin(0, theTol); }
  Standard_Boolean IsYThin(const Standard_Real theTol) const { return myCore.IsThin(1, theTol); }
  Standard_Boolean IsZThin(const Standard_Real theTol) const { return myCore.IsThin(2, theTol); }
  //! True when the box is thin along all three axes.
  Standard_Boolean IsThin(const Standard_Real theTol) const
  {
    return IsXThin(theTol) && IsYThin(theTol) && IsZThin(theTol);
  }

  //! The box of this one moved by theT: the stored bounds' eight corners are
  //! transformed, the gap is scaled by the transformation's scale factor and
  //! each open side opens the sides its direction is carried to.
  Standard_NODISCARD Bnd_Box Transformed(const gp_Trsf& theT) const;

  //! Grows this box to hold theOther (its open sides and the larger gap too).
  void Add(const Bnd_Box& theOther) { myCore.Add(theOther.myCore); }
  void Add(const gp_Pnt& theP) { Update(theP.X(), theP.Y(), theP.Z()); }
  //! Adds the half-line from theP along theD.
  void Add(const gp_Pnt& theP, const gp_Dir& theD)
  {
    Add(theP);
    Add(theD);
  }
  //! Opens the sides towards which theD points.
  void Add(const gp_Dir& theD) { myCore.AddDirection(theD.XYZ().GetData()); }

  //! True when the point lies outside the box grown by the gap.
  Standard_Boolean IsOut(const gp_Pnt& theP) const { return myCore.IsOut(theP.XYZ().GetData()); }
  //! True when the boxes (each grown by its gap) have no common point.
  Standard_Boolean IsOut(const Bnd_Box& theOther) const { return myCore.IsOut(theOther.myCore); }
  //! IsOut against theOther moved by theTrsf.
  Standard_Boolean IsOut(const Bnd_Box& theOther, const gp_Trsf& theTrsf) const
  {
    return IsOut(theOther.Transformed(theTrsf));
  }
  //! IsOut of this box moved by theT1 against theOther moved by theT2.
  Standard_Boolean IsOut(const gp_Trsf& theT1, const Bnd_Box& theOther, const gp_Trsf& theT2) const
  {
    return Transformed(theT1).IsOut(theOther.Transformed(theT2));
  }

  //! Distance between the boxes as Get gives them (0 when they meet).
  //! Raises Standard_ConstructionError if either is void.
  Standard_Real Distance(const Bnd_Box& theOther) const;

  //! Square of the diagonal of the box as Get gives it; 0 for a void box.
  Standard_Real SquareExtent() const { return myCore.SquareExtent(); }

  //! True when some finite point was added (the box is not void and its
  //! stored bounds are in order).
  Standard_Boolean HasFinitePart() const { return myCore.HasFinitePart(); }
  //! The stored bounds and the gap, without the open sides; void when the
  //! box has no finite part.
  Standard_NODISCARD Bnd_Box FinitePart() const;

  void Dump() const;
  void DumpJson(Standard_OStream& theOStream) const;

private:
  typedef Bnd_BoxCore<3> Core;
  Core myCore;
};

#endif

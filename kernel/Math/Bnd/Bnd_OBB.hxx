#ifndef Bnd_OBB_HeaderFile
#define Bnd_OBB_HeaderFile

#include <Bnd_Box.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Ax3.hxx>

//! Oriented bounding box: a centre, three orthonormal axes (right-handed)
//! and a half size along each. A void box has negative half sizes (-1).
class Bnd_OBB
{
public:
  //! Void box.
  Bnd_OBB() { SetVoid(); }

  //! Box with the given centre, axes and half sizes.
  Bnd_OBB(const gp_Pnt& theCenter, const gp_Dir& theXDirection, const gp_Dir& theYDirection,
          const gp_Dir& theZDirection, const Standard_Real theHXSize, const Standard_Real theHYSize,
          const Standard_Real theHZSize);

  //! The axis-aligned box as an oriented box (void for a void box). Open
  //! sides are taken as Get gives them.
  explicit Bnd_OBB(const Bnd_Box& theBox);

  //! Rebuilds the box around the points.
  //!
  //! The axes are the principal axes of the points (eigenvectors of their
  //! covariance, largest spread along X), unless the world axes give a
  //! smaller box. With theListOfTolerances (same bounds as the points) each
  //! point counts as a cube of that half size. theIsOptimal also tries, for
  //! each principal axis, the smallest rectangle of the points projected on
  //! the plane across it, and keeps the box of least volume.
  //! No point makes the box void.
  void ReBuild(const NCollection_Array1<gp_Pnt>& theListOfPoints,
               const NCollection_Array1<Standard_Real>* theListOfTolerances = nullptr,
               const Standard_Boolean theIsOptimal = Standard_False);

  void SetCenter(const gp_Pnt& theCenter) { myCenter = theCenter.XYZ(); }
  void SetXComponent(const gp_Dir& theXDirection, const Standard_Real theHXSize)
  {
    myAxes[0] = theXDirection.XYZ();
    myHDims[0] = theHXSize;
  }
  void SetYComponent(const gp_Dir& theYDirection, const Standard_Real theHYSize)
  {
    myAxes[1] = theYDirection.XYZ();
    myHDims[1] = theHYSize;
  }
  void SetZComponent(const gp_Dir& theZDirection, const Standard_Real theHZSize)
  {
    myAxes[2] = theZDirection.XYZ();
    myHDims[2] = theHZSize;
  }

  //! The local frame: origin at the centre, main direction Z, X direction X.
  gp_Ax3 Position() const
  {
    return gp_Ax3(gp_Pnt(myCenter), gp_Dir(ZDirection()), gp_Dir(XDirection()));
  }

  const gp_XYZ& Center() const { return myCenter; }
  const gp_XYZ& XDirection() const { return myAxes[0]; }
  const gp_XYZ& YDirection() const { return myAxes[1]; }
  const gp_XYZ& ZDirection() const { return myAxes[2]; }
  Standard_Real XHSize() const { return myHDims[0]; }
  Standard_Real YHSize() const { return myHDims[1]; }
  Standard_Real ZHSize() const { return myHDims[2]; }

  Standard_Boolean IsVoid() const { return myHDims[0] < 0.0 || myHDims[1] < 0.0 || myHDims[2] < 0.0; }
  //! Void: half sizes -1, centre at the origin, world axes.
  void SetVoid();

  //! Whether the axes are the world axes (set by construction from a Bnd_Box
  //! or when ReBuild picks the world axes).
  void SetAABox(const Standard_Boolean theFlag) { myIsAABox = theFlag; }
  Standard_Boolean IsAABox() const { return myIsAABox; }

  //! Grows every half size by |theGapAdd| (a void box stays void).
  void Enlarge(const Standard_Real theGapAdd);

  //! The eight corners: corner i takes the + side of X when bit 0 of i is
  //! set, of Y for bit 1, of Z for bit 2. False for a void box.
  Standard_Boolean GetVertex(gp_Pnt theP[8]) const;

  //! Square of the diagonal; 0 for a void box.
  Standard_Real SquareExtent() const
  {
    if (IsVoid())
      return 0.0;
    return 4.0 * (myHDims[0] * myHDims[0] + myHDims[1] * myHDims[1] + myHDims[2] * myHDims[2]);
  }

  //! True when the boxes do not meet (separating axis test); true if either is void.
  Standard_Boolean IsOut(const Bnd_OBB& theOther) const;
  //! True when the point is outside; true for a void box.
  Standard_Boolean IsOut(const gp_Pnt& theP) const;
  //! True when theOther lies wholly inside this box.
  Standard_Boolean IsCompletelyInside(const Bnd_OBB& theOther) const;

  //! Rebuilds the box around its corners and theOther's.
  void Add(const Bnd_OBB& theOther);
  //! Rebuilds the box around its corners and the point.
  void Add(const gp_Pnt& theP);

  void DumpJson(Standard_OStream& theOStream) const;

private:
  gp_XYZ myCenter;
  gp_XYZ myAxes[3];
  Standard_Real myHDims[3];
  Standard_Boolean myIsAABox;
};

#endif

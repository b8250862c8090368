#ifndef gp_Pln_HeaderFile
#define gp_Pln_HeaderFile

#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

//! A plane: the XY plane of a coordinate system; its normal is the main
//! direction of a right-handed system (reversed for a left-handed one).
class gp_Pln : public gp_TransformOps<gp_Pln>
{
public:
  //! The XY plane of the absolute system.
  gp_Pln() {}
  gp_Pln(const gp_Ax3& theA3) : pos(theA3) {}
  //! The plane through theP with normal theV (X direction chosen as for gp_Ax3(theP, theV)).
  gp_Pln(const gp_Pnt& theP, const gp_Dir& theV) : pos(theP, theV) {}
  //! The plane theA x + theB y + theC z + theD = 0; its location is the point
  //! of the plane nearest the origin. Standard_ConstructionError when (theA, theB, theC) is null.
  gp_Pln(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC, const Standard_Real theD);

  //! The coefficients of theA x + theB y + theC z + theD = 0, (theA, theB, theC) the unit normal.
  void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD) const
  {
    gp_XYZ aN = pos.Direction().XYZ();
    if (!pos.Direct())
      aN.Reverse();
    theA = aN.X();
    theB = aN.Y();
    theC = aN.Z();
    theD = -aN.Dot(pos.Location().XYZ());
  }

  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theLoc) { pos.SetLocation(theLoc); }
  void SetPosition(const gp_Ax3& theA3) { pos = theA3; }
  void UReverse() { pos.XReverse(); }
  void VReverse() { pos.YReverse(); }
  Standard_Boolean Direct() const { return pos.Direct(); }
  const gp_Ax1& Axis() const { return pos.Axis(); }
  const gp_Pnt& Location() const { return pos.Location(); }
  const gp_Ax3& Position() const { return pos; }
  gp_Ax1 XAxis() const { return gp_Ax1(pos.Location(), pos.XDirection()); }
  gp_Ax1 YAxis() const { return gp_Ax1(pos.Location(), pos.YDirection()); }

  Standard_Real Distance(const gp_Pnt& theP) const
  {
    return std::fabs(pos.Direction().XYZ().Dot(theP.XYZ() - pos.Location().XYZ()));
  }
  Standard_Real SquareDistance(const gp_Pnt& theP) const
  {
    const Standard_Real aD = Distance(theP);
    return aD * aD;
  }
  //! 0 unless theL is parallel to the plane.
  Standard_Real Distance(const gp_Lin& theL) const
  {
    if (!pos.Direction().IsNormal(theL.Direction(), gp::Resolution()))
      return 0.0;
    return Distance(theL.Location());
  }
  Standard_Real SquareDistance(const gp_Lin& theL) const
  {
    const Standard_Real aD = Distance(theL);
    return aD * aD;
  }
  //! 0 unless the planes are parallel.
  Standard_Real Distance(const gp_Pln& theOther) const
  {
    if (!pos.Direction().IsParallel(theOther.pos.Direction(), gp::Resolution()))
      return 0.0;
    return Distance(theOther.Location());
  }
  Standard_Real SquareDistance(const gp_Pln& theOther) const
  {
    const Standard_Real aD = Distance(theOther);
    return aD * aD;
  }
  Standard_Boolean Contains(const gp_Pnt& theP, const Standard_Real theLinearTolerance) const
  {
    return Distance(theP) <= theLinearTolerance;
  }
  Standard_Boolean Contains(const gp_Lin& theL, const Standard_Real theLinearTolerance,
                            const Standard_Real theAngularTolerance) const
  {
    return Contains(theL.Location(), theLinearTolerance)
        && pos.Direction().IsNormal(theL.Direction(), theAngularTolerance);
  }

  void Transform(const gp_Trsf& theT) { pos.Transform(theT); }

private:
  gp_Ax3 pos;
};

#endif

#ifndef gp_Parab_HeaderFile
#define gp_Parab_HeaderFile

#include <gp_Ax2.hxx>
#include <gp_TransformOps.pxx>

//! A parabola in the XY plane of a right-handed system: apex at the
//! location, axis of symmetry along X, focal length f; parameter u gives
//! Apex + u^2 / (4 f) X + u Y.
class gp_Parab : public gp_TransformOps<gp_Parab>
{
public:
  gp_Parab() : focalLength(RealLast()) {}
  //! Standard_ConstructionError when theFocal < 0.
  gp_Parab(const gp_Ax2& theA2, const Standard_Real theFocal) : pos(theA2), focalLength(theFocal)
  {
    checkFocal(theFocal);
  }
  //! The parabola of directrix theD and focus theF (the apex is halfway).
  gp_Parab(const gp_Ax1& theD, const gp_Pnt& theF);

  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetFocal(const Standard_Real theFocal)
  {
    checkFocal(theFocal);
    focalLength = theFocal;
  }
  void SetLocation(const gp_Pnt& theP) { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax2& theA2) { pos = theA2; }

  const gp_Ax1& Axis() const { return pos.Axis(); }
  gp_Ax1 Directrix() const
  {
    return gp_Ax1(gp_Pnt(pos.Location().XYZ() - pos.XDirection().XYZ() * focalLength), pos.YDirection());
  }
  Standard_Real Focal() const { return focalLength; }
  gp_Pnt Focus() const { return gp_Pnt(pos.Location().XYZ() + pos.XDirection().XYZ() * focalLength); }
  const gp_Pnt& Location() const { return pos.Location(); }
  //! The distance between the focus and the directrix, 2 f.
  Standard_Real Parameter() const { return 2.0 * focalLength; }
  const gp_Ax2& Position() const { return pos; }
  gp_Ax1 XAxis() const { return gp_Ax1(pos.Location(), pos.XDirection()); }
  gp_Ax1 YAxis() const { return gp_Ax1(pos.Location(), pos.YDirection()); }

  void Transform(const gp_Trsf& theT)
  {
    focalLength *= std::fabs(theT.ScaleFactor());
    pos.Transform(theT);
  }

private:
  static void checkFocal(const Standard_Real theFocal)
  {
    if (!(theFocal >= 0.0))
      throw Standard_ConstructionError("gp_Parab() - focal length should be positive number");
  }

  gp_Ax2 pos;
  Standard_Real focalLength;
};

#endif

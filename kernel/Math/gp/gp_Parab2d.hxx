#ifndef gp_Parab2d_HeaderFile
#define gp_Parab2d_HeaderFile

#include <gp_Ax22d.hxx>
#include <gp_TransformOps.pxx>

//! A parabola of the plane: apex at the location, symmetry axis along X;
//! parameter u gives Apex + u^2 / (4 f) X + u Y.
class gp_Parab2d : public gp_TransformOps2d<gp_Parab2d>
{
public:
  gp_Parab2d() : focalLength(RealLast()) {}
  //! Standard_ConstructionError when theFocalLength < 0.
  gp_Parab2d(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocalLength,
             const Standard_Boolean theIsSense = Standard_True)
  : pos(theMirrorAxis, theIsSense), focalLength(theFocalLength)
  {
    checkFocal(theFocalLength);
  }
  gp_Parab2d(const gp_Ax22d& theAxes, const Standard_Real theFocalLength) : pos(theAxes), focalLength(theFocalLength)
  {
    checkFocal(theFocalLength);
  }

  void SetFocal(const Standard_Real theFocal)
  {
    checkFocal(theFocal);
    focalLength = theFocal;
  }
  void SetLocation(const gp_Pnt2d& theP) { pos.SetLocation(theP); }
  void SetMirrorAxis(const gp_Ax2d& theA) { pos.SetXAxis(theA); }
  void SetAxis(const gp_Ax22d& theA) { pos.SetAxis(theA); }

  gp_Ax2d Directrix() const
  {
    return gp_Ax2d(gp_Pnt2d(pos.Location().XY() - pos.XDirection().XY() * focalLength), pos.YDirection());
  }
  Standard_Real Focal() const { return focalLength; }
  gp_Pnt2d Focus() const { return gp_Pnt2d(pos.Location().XY() + pos.XDirection().XY() * focalLength); }
  const gp_Pnt2d& Location() const { return pos.Location(); }
  gp_Ax2d MirrorAxis() const { return pos.XAxis(); }
  const gp_Ax22d& Axis() const { return pos; }
  Standard_Real Parameter() const { return 2.0 * focalLength; }
  void Reverse() { pos.SetYDirection(pos.YDirection().Reversed()); }
  gp_Parab2d Reversed() const { gp_Parab2d aRes(*this); aRes.Reverse(); return aRes; }
  Standard_Boolean IsDirect() const { return pos.IsDirect(); }

  void Transform(const gp_Trsf2d& theT)
  {
    focalLength *= std::fabs(theT.ScaleFactor());
    pos.Transform(theT);
  }

private:
  static void checkFocal(const Standard_Real theFocal)
  {
    if (!(theFocal >= 0.0))
      throw Standard_ConstructionError("gp_Parab2d() - focal length should be positive number");
  }

  gp_Ax22d pos;
  Standard_Real focalLength;
};

#endif

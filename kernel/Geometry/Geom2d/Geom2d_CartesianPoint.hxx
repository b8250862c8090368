#ifndef Geom2d_CartesianPoint_HeaderFile
#define Geom2d_CartesianPoint_HeaderFile

#include <Geom2d_Point.hxx>

//! A point of the plane given by its coordinates.
class Geom2d_CartesianPoint : public Geom2d_Point
{
public:
  explicit Geom2d_CartesianPoint(const gp_Pnt2d& theP) : myPnt(theP) {}
  Geom2d_CartesianPoint(const Standard_Real theX, const Standard_Real theY) : myPnt(theX, theY) {}

  void SetCoord(const Standard_Real theX, const Standard_Real theY) { myPnt.SetCoord(theX, theY); }
  void SetPnt2d(const gp_Pnt2d& theP) { myPnt = theP; }
  void SetX(const Standard_Real theX) { myPnt.SetX(theX); }
  void SetY(const Standard_Real theY) { myPnt.SetY(theY); }

  void Coord(Standard_Real& theX, Standard_Real& theY) const override { myPnt.Coord(theX, theY); }
  gp_Pnt2d Pnt2d() const override { return myPnt; }
  Standard_Real X() const override { return myPnt.X(); }
  Standard_Real Y() const override { return myPnt.Y(); }

  void Transform(const gp_Trsf2d& theT) override { myPnt.Transform(theT); }
  quorvane::handle<Geom2d_Geometry> Copy() const override { return new Geom2d_CartesianPoint(myPnt); }

private:
  gp_Pnt2d myPnt;

  QRV_DEFINE_RTTI(Geom2d_CartesianPoint, Geom2d_Point)
};

#endif

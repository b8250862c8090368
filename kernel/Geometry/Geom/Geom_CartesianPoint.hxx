#ifndef Geom_CartesianPoint_HeaderFile
#define Geom_CartesianPoint_HeaderFile

#include <Geom_Point.hxx>

//! A point given by its Cartesian coordinates.
class Geom_CartesianPoint : public Geom_Point
{
public:
  explicit Geom_CartesianPoint(const gp_Pnt& theP) : myPnt(theP) {}
  Geom_CartesianPoint(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  : myPnt(theX, theY, theZ) {}

  void SetCoord(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
  {
    myPnt.SetCoord(theX, theY, theZ);
  }
  void SetPnt(const gp_Pnt& theP) { myPnt = theP; }
  void SetX(const Standard_Real theX) { myPnt.SetX(theX); }
  void SetY(const Standard_Real theY) { myPnt.SetY(theY); }
  void SetZ(const Standard_Real theZ) { myPnt.SetZ(theZ); }

  void Coord(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const override
  {
    myPnt.Coord(theX, theY, theZ);
  }
  gp_Pnt Pnt() const override { return myPnt; }
  Standard_Real X() const override { return myPnt.X(); }
  Standard_Real Y() const override { return myPnt.Y(); }
  Standard_Real Z() const override { return myPnt.Z(); }

  void Transform(const gp_Trsf& theT) override { myPnt.Transform(theT); }
  quorvane::handle<Geom_Geometry> Copy() const override { return new Geom_CartesianPoint(myPnt); }

  QRV_DEFINE_RTTI(Geom_CartesianPoint, Geom_Point)

private:
  gp_Pnt myPnt;
};

#endif

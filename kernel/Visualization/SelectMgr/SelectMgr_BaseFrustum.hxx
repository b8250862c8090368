#ifndef SelectMgr_BaseFrustum_HeaderFile
#define SelectMgr_BaseFrustum_HeaderFile

#include <Graphic3d_Camera.hxx>
#include <SelectBasics_PickResult.hxx>
#include <Select3D_TypeOfSensitivity.hxx>
#include <SelectMgr_SelectionType.hxx>
#include <SelectMgr_VectorTypes.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pnt2d.hxx>

//! A selecting volume: the part of space that a picked pixel, rectangle or
//! polyline covers, built from a camera and a window size. The overlap tests
//! answer in the volume's current coordinates; ScaleAndTransform gives a
//! copy moved into the coordinates of an object (and, for a point, with
//! another pixel tolerance).
class SelectMgr_BaseFrustum : public Standard_Transient
{
public:
  SelectMgr_BaseFrustum() : myWidth(0), myHeight(0), myPixelTolerance(2), myType(SelectMgr_SelectionType_Unknown) {}

  SelectMgr_SelectionType GetSelectionType() const { return myType; }

  const quorvane::handle<Graphic3d_Camera>& Camera() const { return myCamera; }
  //! Camera whose projection the volume is built with.
  void SetCamera(const quorvane::handle<Graphic3d_Camera>& theCamera) { myCamera = theCamera; }

  void SetWindowSize(const Standard_Integer theWidth, const Standard_Integer theHeight)
  {
    myWidth = theWidth;
    myHeight = theHeight;
  }
  void WindowSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const
  {
    theWidth = myWidth;
    theHeight = myHeight;
  }

  //! Half size in pixels of the square around a picked point.
  void SetPixelTolerance(const Standard_Integer theTol) { myPixelTolerance = theTol; }
  Standard_Integer PixelTolerance() const { return myPixelTolerance; }

  //! Builds the volume from the inputs given to the subclass; false when
  //! there is no camera or the window has no size.
  virtual Standard_Boolean Build() = 0;

  //! A copy of the volume, rebuilt with theScaleFactor pixels of tolerance
  //! (point volumes only, and only when theScaleFactor is not negative) and
  //! moved by theTrsf (the world-to-object transformation).
  virtual quorvane::handle<SelectMgr_BaseFrustum> ScaleAndTransform(const Standard_Integer theScaleFactor,
                                                                   const gp_GTrsf& theTrsf) const = 0;

  virtual Standard_Boolean OverlapsBox(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                       SelectBasics_PickResult& thePickResult) const = 0;
  virtual Standard_Boolean OverlapsBox(const SelectMgr_Vec3& theBoxMin, const SelectMgr_Vec3& theBoxMax,
                                       Standard_Boolean* theInside) const = 0;
  virtual Standard_Boolean OverlapsPoint(const gp_Pnt& thePnt, SelectBasics_PickResult& thePickResult) const = 0;
  virtual Standard_Boolean OverlapsPoint(const gp_Pnt& thePnt) const = 0;
  virtual Standard_Boolean OverlapsPolygon(const TColgp_Array1OfPnt& thePnts, const Select3D_TypeOfSensitivity theType,
                                           SelectBasics_PickResult& thePickResult) const = 0;
  virtual Standard_Boolean OverlapsTriangle(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2, const gp_Pnt& thePnt3,
                                            const Select3D_TypeOfSensitivity theType,
                                            SelectBasics_PickResult& thePickResult) const = 0;
  virtual Standard_Boolean OverlapsSegment(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2,
                                           SelectBasics_PickResult& thePickResult) const = 0;

  virtual Standard_Real DistToGeometryCenter(const gp_Pnt& theCOG) const = 0;
  virtual gp_Pnt DetectedPoint(const Standard_Real theDepth) const = 0;
  virtual gp_Pnt GetNearPnt() const = 0;
  virtual gp_Pnt GetFarPnt() const = 0;
  virtual gp_Dir GetViewRayDirection() const = 0;
  virtual gp_Pnt2d GetMousePosition() const { return gp_Pnt2d(RealLast(), RealLast()); }

protected:
  quorvane::handle<Graphic3d_Camera> myCamera;
  Standard_Integer myWidth;
  Standard_Integer myHeight;
  Standard_Integer myPixelTolerance;
  SelectMgr_SelectionType myType;

public:
  QRV_DEFINE_RTTI(SelectMgr_BaseFrustum, Standard_Transient)
};

#endif

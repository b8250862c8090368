#ifndef Tavrix_Arrow_HeaderFile
#define Tavrix_Arrow_HeaderFile

#include <NCollection_Mat4.hxx>
#include <Tavrix_PrsBaseParameters.h>
#include <Tavrix_SelectionGeometry.h>
#include <TopoDS_Shape.hxx>

class OpenGl_Context;
class OpenGl_PrimitiveArray;
class OpenGl_Workspace;

//! The filled arrowhead at the end of a PMI line, and the base of every
//! terminator. A terminator is given the line's plane, the point where it
//! sits on its target and the unit direction from there back along the
//! line. Its length and half opening angle come from the drawer's arrow
//! aspect, or from the per-object settings without drawer, read at each use.
class Tavrix_Arrow : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Arrow, Standard_Transient)
public:
  Tavrix_Arrow(const gp_Pnt& thePoint, const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings);
  ~Tavrix_Arrow() override;

  //! Draws the terminator now with the workspace's current aspects; with a
  //! selection geometry, records its triangle there transformed by
  //! theMatrix. The matrices of the context are left as they are.
  virtual void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Ax2& thePlane,
                      const gp_Pnt& thePoint, const gp_Dir& theDirection, const NCollection_Mat4<float>& theMatrix,
                      const quorvane::handle<Tavrix_SelectionGeometry>& theSelection, bool theIsPersistent);
  //! The closed outline of the arrowhead.
  virtual TopoDS_Shape BuildShape(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection);
  //! Frees the GPU buffers; the next Render fills them again.
  virtual void Release(OpenGl_Context* theContext);
  //! Where the line ending at this terminator stops: the middle of the arrowhead's base.
  virtual gp_Pnt LineAttachPoint(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection) const;

  //! The two base corners; the kernel's construction error for a direction along the plane's normal.
  void computeArrowProp(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection, gp_Pnt& theFirst,
                        gp_Pnt& theSecond) const;

  double ArrowLength() const { return mySettings->ArrowLength(); }
  double ArrowAngle() const { return mySettings->ArrowAngle(); }
  const gp_Pnt& Point() const { return myPoint; }
  void SetPoint(const gp_Pnt& thePoint) { myPoint = thePoint; }
  const quorvane::handle<Tavrix_PrsBaseParameters>& Settings() const { return mySettings; }
  //! The array drawn by the last Render, null before the first.
  const OpenGl_PrimitiveArray* PrimitiveArray() const { return myArray; }

protected:
  //! Uploads the three corners as one triangle and draws it; records it in theSelection when given.
  void renderTriangle(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Pnt& theA, const gp_Pnt& theB,
                      const gp_Pnt& theC, const NCollection_Mat4<float>& theMatrix,
                      const quorvane::handle<Tavrix_SelectionGeometry>& theSelection);
  //! The closed polygon wire a, b, c; null when it cannot be made.
  static TopoDS_Shape closedPolygon(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC);

protected:
  quorvane::handle<Tavrix_PrsBaseParameters> mySettings;
  gp_Pnt myPoint;
  OpenGl_PrimitiveArray* myArray = nullptr;
};

#endif

#ifndef Tavrix_Dot_HeaderFile
#define Tavrix_Dot_HeaderFile

#include <Tavrix_Arrow.h>

class OpenGl_Aspects;

//! The dot at the end of a datum target, tolerance or note leader: the
//! drawer's point marker in the viewer, a solid sphere of its radius in
//! shape mode. The line runs up to its centre.
class Tavrix_Dot : public Tavrix_Arrow
{
  QRV_DEFINE_RTTI(Tavrix_Dot, Tavrix_Arrow)
public:
  Tavrix_Dot(const gp_Pnt& thePoint, const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings);
  ~Tavrix_Dot() override;

  //! The marker at the point, in the drawer's point aspect when there is a
  //! drawer; adds nothing to the selection.
  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Ax2& thePlane, const gp_Pnt& thePoint,
              const gp_Dir& theDirection, const NCollection_Mat4<float>& theMatrix,
              const quorvane::handle<Tavrix_SelectionGeometry>& theSelection, bool theIsPersistent) override;
  //! A solid sphere of the radius at the point; null when it cannot be built.
  TopoDS_Shape BuildShape(const gp_Ax2& thePlane, const gp_Pnt& thePoint, const gp_Dir& theDirection) override;
  void Release(OpenGl_Context* theContext) override;
  gp_Pnt LineAttachPoint(const gp_Ax2&, const gp_Pnt& thePoint, const gp_Dir&) const override { return thePoint; }

  virtual void SetRadius(double theRadius) { myRadius = theRadius; }
  virtual double Radius() const { return myRadius; }

private:
  double myRadius = 3.0;
  OpenGl_Aspects* myAspects = nullptr;
};

#endif

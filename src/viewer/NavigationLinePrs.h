#ifndef NavigationLinePrs_HeaderFile
#define NavigationLinePrs_HeaderFile

#include <VelkAnimation.h>

#include <AIS_InteractiveObject.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

//! A point with a normal: where the path line puts a disk.
struct PntWithNorm
{
  gp_Pnt Pnt;
  gp_Dir Norm;
};

//! The floor path of a camera path: a ribbon 0.05 wide along the stretches
//! within 10 degrees of horizontal and a disk of the same diameter where
//! the camera only turned or moved steeply; optionally the key points and
//! a polyline through them. Each key's ends are lowered by its eye
//! heights. Display mode 0 only; cannot be picked.
class NavigationLinePrs : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(NavigationLinePrs, AIS_InteractiveObject)
public:
  //! Points BLUE1 scale 4, line RED width 2, plastic shading of grey 0.9, white interior.
  NavigationLinePrs();
  ~NavigationLinePrs() override;

  Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }

protected:
  //! Mode 0 with an animation holding camera keys: points, polyline and
  //! ribbon strips with disks as switched on.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override {}

public:
  quorvane::handle<VelkAnimation> Animation; //!< the path drawn; takes effect at the next computation
  bool ToShowPoints;
  bool ToShowPolyline;
  bool ToShowRibbon;
};

#endif

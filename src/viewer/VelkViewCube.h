#ifndef VelkViewCube_HeaderFile
#define VelkViewCube_HeaderFile

#include <VelkViewer.h>

#include <AIS_ViewCube.hxx>

//! The interactive view cube in the lower right corner: scales with the
//! display scale, keeps clear of the right toolbar, moves inwards as
//! perspective grows, and fits a clicked orientation to the selection.
class VelkViewer::VelkViewCube : public AIS_ViewCube
{
  QRV_DEFINE_RTTI(VelkViewer::VelkViewCube, AIS_ViewCube)
public:
  //! Automatic animation start on, fixed loop off, axes padding 5; white
  //! ambient per-vertex shading of box, sides and edges; box edges hidden
  //! except outlines (first triangle edges skipped), black; datum aspect on
  //! theTextAspect with axes RED, GREEN, BLUE1; a dynamic highlight style of
  //! its own on the on-screen layer (-4), per-vertex shaded.
  VelkViewCube(const quorvane::handle<VelkDefaultStyle>& theStyle,
               const quorvane::handle<Prs3d_TextAspect>& theTextAspect);
  ~VelkViewCube() override;

  //! Every frame: hidden, taken out of its context; else size 60 x display
  //! scale, facet extension 0.15 and axes padding 0.1 of it and text height
  //! 9.6 (recomputed only when one changes by more than 1e-7), right-lower
  //! corner persistence with offset (scale x (c + right toolbar shift),
  //! scale x c), c = 90 orthographic, FOVy / 90 x 30 + 90 in perspective;
  //! redisplayed only when marked, displayed when it was not.
  void Update(const VelkViewer& theViewer);

  bool IsVisible() const { return myIsVisible; }
  void SetVisible(bool theIsVisible) { myIsVisible = theIsVisible; }

  //! With a selection in the context, the end camera of a clicked
  //! orientation is fitted to the selection's box (margin 0.01); otherwise
  //! the kernel's animation.
  void StartAnimation(const quorvane::handle<AIS_ViewCubeOwner>& theOwner) override;

protected:
  //! Box edges through the shading aspect when the driver draws mesh edges
  //! (limit 17), else face boundaries; then the kernel's cube.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;

private:
  bool myIsVisible;
};

#endif

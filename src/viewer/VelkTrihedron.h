#ifndef VelkTrihedron_HeaderFile
#define VelkTrihedron_HeaderFile

#include <VelkViewer.h>

#include <V3d_Trihedron.hxx>

//! The small trihedron in the lower right corner, the alternative to the view cube.
class VelkViewer::VelkTrihedron : public V3d_Trihedron
{
  QRV_DEFINE_RTTI(VelkViewer::VelkTrihedron, V3d_Trihedron)
public:
  //! Labels in theTextAspect; shaded arrows and sphere of ambient grey 0.6, per-vertex shading.
  explicit VelkTrihedron(const quorvane::handle<Prs3d_TextAspect>& theTextAspect);
  ~VelkTrihedron() override;

  //! Every frame: hidden, erased from the view; else scale 0.16 x display
  //! scale, right-lower corner persistence with offset (d + int(right
  //! toolbar shift x display scale), d), d = int(80 x display scale),
  //! displayed in the view in the topmost layer.
  void Update(const VelkViewer& theViewer);

  bool IsVisible() const { return myIsVisible; }
  void SetVisible(bool theIsVisible) { myIsVisible = theIsVisible; }

private:
  bool myIsVisible;
};

#endif

#ifndef VelkView_HeaderFile
#define VelkView_HeaderFile

#include <V3d_View.hxx>

//! The application's 3D view: the kernel view with a type of its own, so
//! that code given any view can tell the viewer's.
class VelkView : public V3d_View
{
  QRV_DEFINE_RTTI(VelkView, V3d_View)
public:
  explicit VelkView(const quorvane::handle<V3d_Viewer>& theViewer, V3d_TypeOfView theType = V3d_ORTHOGRAPHIC);
  ~VelkView() override;
};

#endif

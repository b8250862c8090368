#ifndef OpenGl_FrameStats_HeaderFile
#define OpenGl_FrameStats_HeaderFile

#include <Graphic3d_FrameStats.hxx>

class Graphic3d_Layer;

//! Frame statistics counted on the driver's views: layers, structures,
//! groups, elements, triangles, lines and points drawn (what culling left),
//! and the GPU memory of geometry, frame buffers and textures.
class OpenGl_FrameStats : public Graphic3d_FrameStats
{
  QRV_DEFINE_RTTI(OpenGl_FrameStats, Graphic3d_FrameStats)
public:
  OpenGl_FrameStats();
  ~OpenGl_FrameStats() override;

  //! Whether the figures changed since thePrev was taken (the overlay redraws its text only then).
  Standard_Boolean IsFrameUpdated(quorvane::handle<OpenGl_FrameStats>& thePrev) const;

protected:
  void updateStatistics(const quorvane::handle<Graphic3d_CView>& theView, Standard_Boolean theIsImmediateOnly) override;

  //! Adds the structures of one layer to the counters.
  void updateLayer(const Graphic3d_Layer& theLayer, Standard_Integer theViewId, Standard_Boolean theToCountElems,
                   Standard_Boolean theToCountTris, Standard_Boolean theToCountMem);
};

#endif

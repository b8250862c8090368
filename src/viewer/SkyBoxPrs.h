#ifndef SkyBoxPrs_HeaderFile
#define SkyBoxPrs_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <TCollection_AsciiString.hxx>
#include <gp_Pnt.hxx>

//! A textured sphere of radius 10000 around the camera for a panorama
//! image: turns with the view but does not move or zoom with it (trihedron
//! persistence at the view centre), top layer, unlit, back faces hidden,
//! poles on Z. Display mode 0 only; not selectable.
class SkyBoxPrs : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(SkyBoxPrs, AIS_InteractiveObject)
public:
  SkyBoxPrs();
  ~SkyBoxPrs() override;

  Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }

  const TCollection_AsciiString& ImagePath() const { return myImagePath; }
  //! Takes effect at the next computation; the texture is made from it once.
  void SetImagePath(const TCollection_AsciiString& thePath) { myImagePath = thePath; }

protected:
  //! 65 x 65 vertices with texels, 8192 triangles; the image alone colours
  //! it (a broken or missing image gives a message and an untextured sphere).
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override {}

protected:
  TCollection_AsciiString myImagePath;
  quorvane::handle<Graphic3d_Texture2Dmanual> myTexture;
  gp_Pnt myCenter;
  double myRadius;
  bool myIsTextureRead; //!< the image is read once, also when it cannot be
};

#endif

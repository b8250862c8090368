#ifndef ImageQuadPrs_HeaderFile
#define ImageQuadPrs_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Image_PixMap.hxx>

//! An image drawn in screen space at the middle of the right border (70
//! pixels inside), above everything (on-screen layer), unlit, as it is.
//! Display mode 0 only, not selectable.
class ImageQuadPrs : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(ImageQuadPrs, AIS_InteractiveObject)
public:
  ImageQuadPrs();
  ~ImageQuadPrs() override;

  //! A texture of theImage (none for a null image), then redisplay.
  void SetImage(const quorvane::handle<Image_PixMap>& theImage);

  Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }

protected:
  //! w x h pixels ending at the anchor and centred on it vertically (h / 2
  //! below, integer division), texture row 0 on top.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override {}

protected:
  quorvane::handle<Graphic3d_Texture2Dmanual> myTexture;
};

#endif

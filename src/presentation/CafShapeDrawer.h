#ifndef CafShapeDrawer_HeaderFile
#define CafShapeDrawer_HeaderFile

#include <AIS_ColoredDrawer.hxx>
#include <CafShapeStyle.h>

class VelkDefaultStyle;

//! Drawing aspects of one style group of a shape presentation, derived from
//! one node style and the viewer-wide switches of the default style found up
//! the link chain.
class CafShapeDrawer : public AIS_ColoredDrawer
{
  QRV_DEFINE_RTTI(CafShapeDrawer, AIS_ColoredDrawer)
public:
  //! Texture probing state of the base-colour texture.
  enum TextureAlphaMode : int
  {
    TextureAlphaMode_Unknown = 0, //!< not probed yet
    TextureAlphaMode_Opaque = 1,  //!< probed, no alpha channel
    TextureAlphaMode_Alpha = 3    //!< probed, alpha channel present
  };

  CafShapeDrawer(const quorvane::handle<Prs3d_Drawer>& theLink, const CafShapeStyle& theStyle);
  ~CafShapeDrawer() override;

  //! Rebuilds the texture set of the shading aspect, then every aspect.
  void Init();

  //! Recomputes every aspect from the style and the default style.
  void Update();

  const CafShapeStyle& Style() const { return myStyle; }
  void SetStyle(const CafShapeStyle& theStyle) { myStyle = theStyle; }

  int TextureAlphaMode() const { return myTextureAlphaMode; }

  bool IsSelected() const { return myIsSelected; }
  void SetSelected(bool theIsSelected) { myIsSelected = theIsSelected; }

  //! The default style up the link chain; a built-in default when the chain has none.
  quorvane::handle<VelkDefaultStyle> DefaultStyle() const;

  //! Face-boundary upper continuity of the first drawer up from theDrawer that sets one; CN when none does.
  static GeomAbs_Shape FaceBoundaryContinuity(const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! Colour moved halfway to white; when that barely changes it, moved by 1/8 instead.
  static Quantity_Color SelectionTint(const Quantity_Color& theColor);
  //! Darker look of back faces, computed in sRGB.
  static Quantity_Color BackFaceColor(const Quantity_Color& theColor);
  //! Colour of edges drawn over shading: 30 % of the colour, or the colour moved by 1/4.
  static Quantity_Color SeenLineColor(const Quantity_Color& theColor);

private:
  void initTextures();

private:
  CafShapeStyle myStyle;
  int myTextureAlphaMode;
  bool myIsSelected;
};

#endif

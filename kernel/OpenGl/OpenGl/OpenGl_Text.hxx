#ifndef OpenGl_Text_HeaderFile
#define OpenGl_Text_HeaderFile

#include <Font_Hinting.hxx>
#include <Font_TextFormatter.hxx>
#include <Graphic3d_Text.hxx>
#include <OpenGl_Aspects.hxx>
#include <OpenGl_Element.hxx>
#include <OpenGl_Font.hxx>
#include <Graphic3d_Mat4.hxx>
#include <OpenGl_VertexBuffer.hxx>

#include <vector>

//! A text of a group: laid out with Font_TextFormatter in the aspect's
//! font (found through Font_FontMgr, the text aspect's name, font aspect
//! and the view's resolution), drawn from the context's glyph atlas as one
//! quad per glyph with the font program, in the aspect's colour and
//! display type (normal, subtitle box, decal, shadow, dimension).
//!
//! Screen-facing texts keep their pixel size at the projected anchor;
//! texts in a plane (or zoomable aspects) scale with the view. The anchor
//! is the text's own point unless it uses the structure's transform
//! persistence. Malformed UTF-8 draws replacement glyphs; a text whose
//! glyphs cannot fit the atlas draws what fits and is reported once.
class OpenGl_Text : public OpenGl_Element
{
public:
  //! A text of these parameters (null: nothing to draw until SetText).
  explicit OpenGl_Text(const quorvane::handle<Graphic3d_Text>& theTextParams = quorvane::handle<Graphic3d_Text>());
  ~OpenGl_Text() override;

  const quorvane::handle<Graphic3d_Text>& Text() const { return myText; }
  //! Takes new text parameters; the layout is made again at the next drawing.
  void SetText(const quorvane::handle<Graphic3d_Text>& theTextParams);
  //! Forgets the layout and GL buffers (the parameters changed in place).
  void Reset(const quorvane::handle<OpenGl_Context>& theCtx);

  //! A text positioned in window pixels (statistics overlay, 2D persistence).
  Standard_Boolean Is2D() const { return myIs2d; }
  void Set2D(Standard_Boolean theEnable) { myIs2d = theEnable; }

  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override;
  void Release(OpenGl_Context* theContext) override;
  void UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const override;
  Standard_Size EstimatedDataSize() const override;

  //! Draws with given aspects in the current matrices (for the driver's own overlays).
  void Render(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
              unsigned int theResolution = 72, Font_Hinting theFontHinting = Font_Hinting_Off) const;

  //! Box of the laid-out text relative to its anchor, in pixels (empty before the first drawing).
  const Font_Rect& BndBox() const { return myBndBox; }

  //! Width, ascent and descent in pixels of a text of a height in an aspect's font.
  static void StringSize(const quorvane::handle<OpenGl_Context>& theCtx, const NCollection_Utf8String& theText,
                         const OpenGl_Aspects& theTextAspect, Standard_ShortReal theHeight,
                         unsigned int theResolution, Font_Hinting theFontHinting,
                         Standard_ShortReal& theWidth, Standard_ShortReal& theAscent, Standard_ShortReal& theDescent);

  //! Key of the atlas of an aspect's font at a size and resolution.
  static TCollection_AsciiString FontKey(const OpenGl_Aspects& theAspect, Standard_Integer theHeight,
                                         unsigned int theResolution, Font_Hinting theFontHinting);
  //! The shared atlas of that key, made and registered in the context when missing.
  static quorvane::handle<OpenGl_Font> FindFont(const quorvane::handle<OpenGl_Context>& theCtx,
                                                const OpenGl_Aspects& theAspect, Standard_Integer theHeight,
                                                unsigned int theResolution, Font_Hinting theFontHinting,
                                                const TCollection_AsciiString& theKey);

  //! Texts are laid out in fonts of at most this many pixels per em (an atlas
  //! page must hold a glyph); larger texts scale the quads of that font.
  static constexpr Standard_Integer THE_MAX_FONT_PIXELS = 256;

protected:
  //! Lays the text out and fills one vertex and texel buffer per atlas page.
  void buildVertexBuffers(const quorvane::handle<OpenGl_Context>& theCtx) const;
  //! Sets the model-view for the anchor (pixel size for screen-facing texts).
  void setupMatrix(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
                   const Graphic3d_Vec3& theDVec) const;
  void drawText(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect) const;
  void drawRect(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
                const Graphic3d_Vec4& theColorSubs) const;

private:
  //! Everything a frame draws: font, layout, matrices, decoration and text, the GL state restored after.
  void render(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
              unsigned int theResolution, Font_Hinting theFontHinting, const Graphic3d_Vec4* theHighlightColor,
              const Graphic3d_Vec4* theBackground) const;
  //! The font the text needs at this frame (size from the view for scaled texts); false when none.
  Standard_Boolean updateFont(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect,
                              unsigned int theResolution, Font_Hinting theFontHinting) const;
  //! The matrix from font pixels to eye space, without decoration offset; false when the anchor is behind the eye.
  Standard_Boolean computeMatrix(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect) const;
  //! Whether the text scales with the view (in a plane or zoomable).
  Standard_Boolean isScaled(const OpenGl_Aspects& theTextAspect) const;
  //! The anchor in model coordinates.
  Graphic3d_Vec3 anchor() const;
  void releaseVbos(OpenGl_Context* theCtx) const;

protected:
  quorvane::handle<Graphic3d_Text> myText;
  mutable quorvane::handle<OpenGl_Font> myFont;
  mutable NCollection_Vector<GLuint> myTextures;                                //!< atlas page of each buffer pair
  mutable NCollection_Vector<quorvane::handle<OpenGl_VertexBuffer>> myVertsVbo; //!< glyph quads per page
  mutable NCollection_Vector<quorvane::handle<OpenGl_VertexBuffer>> myTCrdsVbo; //!< their texture coordinates
  //! Runs of consecutive glyph quads of one page with their box in font
  //! pixels: a frame draws only the runs that may reach the viewport.
  struct GlyphBlock
  {
    GLint First;    //!< first vertex in the page's buffers
    GLsizei Count;  //!< number of vertices
    Font_Rect Box;  //!< box of the quads
  };
  mutable std::vector<std::vector<GlyphBlock>> myBlocks; //!< per page, in buffer order
  mutable quorvane::handle<OpenGl_VertexBuffer> myBndVertsVbo;                  //!< subtitle box
  mutable Font_Rect myBndBox;
  mutable Graphic3d_Vec3d myWinXYZ;   //!< projected anchor of screen-facing texts
  mutable Standard_ShortReal myScaleHeight; //!< text units (device pixels or model units) per font pixel
  mutable Graphic3d_Mat4 myModelView;  //!< font pixels to eye space at this frame
  mutable Standard_Integer myNbGlyphs;
  mutable Standard_Boolean myToRebuild;
  mutable Standard_Boolean myIsReported; //!< a fault of this text was reported
  Standard_Boolean myIs2d;
};

#endif

#ifndef Tavrix_FTTextManager_HeaderFile
#define Tavrix_FTTextManager_HeaderFile

#include <Font_FTFont.hxx>
#include <Tavrix_TextManager.h>

//! The default viewer text manager: measures with a FreeType font sized at
//! the aspect's height in whole points, in the font's pixels at the stored
//! resolution, and draws kernel text primitives that scale with the view.
class Tavrix_FTTextManager : public Tavrix_TextManager
{
  QRV_DEFINE_RTTI(Tavrix_FTTextManager, Tavrix_TextManager)
public:
  //! theHasNoOwnAnchor: the text is drawn at the anchor of its group's
  //! transform persistence rather than at the placement's origin.
  Tavrix_FTTextManager(const quorvane::handle<Prs3d_TextAspect>& theAspect, unsigned int theResolution,
                       bool theHasNoOwnAnchor);

  float LineSpacing() const override { return myFont.LineSpacing(); }
  float Ascender() const override { return myFont.Ascender(); }
  float Descender() const override { return myFont.Descender(); }
  float Width(const NCollection_Utf8String& theText) override;
  void Size(const NCollection_Utf8String& theText, float& theWidth, float& theHeight) override;

  //! Turns zoomable text on in the aspect and finds the aspect's font at
  //! its height; a height below one point, or not finite, leaves no font
  //! (measures 0).
  void Init(const quorvane::handle<Prs3d_TextAspect>& theAspect, unsigned int theResolution) override;
  //! Initialises again only when the height's whole points change.
  void SetFontHeight(double theHeight) override;
  //! Nothing for an empty text.
  void Text(const quorvane::handle<Graphic3d_Structure>& theStructure, const NCollection_Utf8String& theText,
            const gp_Ax2& thePlacement) override;

  const Font_FTFont& Font() const { return myFont; }

private:
  Font_Rect box(const NCollection_Utf8String& theText);

private:
  Font_FTFont myFont;
  bool myHasNoOwnAnchor;
};

#endif

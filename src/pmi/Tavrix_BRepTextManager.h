#ifndef Tavrix_BRepTextManager_HeaderFile
#define Tavrix_BRepTextManager_HeaderFile

#include <Font_BRepFont.hxx>
#include <Prs3d_Drawer.hxx>
#include <Tavrix_TextManager.h>

//! The viewer text manager of glyph text: text built as B-Rep glyph faces
//! and shaded in the text colour. Measures are in model units, the font
//! being sized at height x resolution / 72.
class Tavrix_BRepTextManager : public Tavrix_TextManager
{
  QRV_DEFINE_RTTI(Tavrix_BRepTextManager, Tavrix_TextManager)
public:
  Tavrix_BRepTextManager(const quorvane::handle<Prs3d_TextAspect>& theAspect, unsigned int theResolution);

  float LineSpacing() const override;
  float Ascender() const override;
  float Descender() const override;
  float Width(const NCollection_Utf8String& theText) override;
  void Size(const NCollection_Utf8String& theText, float& theWidth, float& theHeight) override;

  //! Finds the aspect's font at its size and shades in the aspect's colour.
  void Init(const quorvane::handle<Prs3d_TextAspect>& theAspect, unsigned int theResolution) override;
  //! Adds the glyph faces of theText to theStructure; nothing for an empty text.
  void Text(const quorvane::handle<Graphic3d_Structure>& theStructure, const NCollection_Utf8String& theText,
            const gp_Ax2& thePlacement) override;

  const Font_BRepFont& Font() const { return myFont; }
  const quorvane::handle<Prs3d_Drawer>& Drawer() const { return myDrawer; }

private:
  Font_BRepFont myFont;
  quorvane::handle<Prs3d_Drawer> myDrawer;
};

#endif

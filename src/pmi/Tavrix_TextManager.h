#ifndef Tavrix_TextManager_HeaderFile
#define Tavrix_TextManager_HeaderFile

#include <Graphic3d_Structure.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Tavrix_TextManagerBase.h>
#include <gp_Ax2.hxx>

//! A viewer text manager: measures and draws with the font, height and
//! colour of a text aspect it shares with its owner, at a resolution in
//! dots per inch.
class Tavrix_TextManager : public Tavrix_TextManagerBase
{
  QRV_DEFINE_RTTI(Tavrix_TextManager, Tavrix_TextManagerBase)
public:
  //! Binds the aspect and the resolution.
  virtual void Init(const quorvane::handle<Prs3d_TextAspect>& theAspect, unsigned int theResolution);
  //! Writes the height into the aspect and initialises again.
  virtual void SetFontHeight(double theHeight);
  //! Names the font in the aspect and initialises again.
  virtual void SetFont(const TCollection_AsciiString& theName);
  //! Draws theText lying in the plane of thePlacement into theStructure.
  virtual void Text(const quorvane::handle<Graphic3d_Structure>& theStructure, const NCollection_Utf8String& theText,
                    const gp_Ax2& thePlacement) = 0;

  const quorvane::handle<Prs3d_TextAspect>& TextAspect() const { return myTextAspect; }
  unsigned int Resolution() const { return myResolution; }

protected:
  quorvane::handle<Prs3d_TextAspect> myTextAspect;
  unsigned int myResolution = 72;
};

#endif

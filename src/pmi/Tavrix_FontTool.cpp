#include <Tavrix_FontTool.h>

#include <Font_FontMgr.hxx>
#include <OSD_Environment.hxx>

#include <iostream>

bool Tavrix_FontTool::IsFontAttached(const Font_FontAspect&, double)
{
  return !Font_FontMgr::GetInstance()->GetFont(FontName()).IsNull();
}

bool Tavrix_FontTool::AttachFont(const Font_FontAspect& theAspect)
{
  // The variable is read first, so a missing resource folder is reported
  // even when the font came from elsewhere.
  const TCollection_AsciiString aFolder = OSD_Environment("CSF_PMIResource").Value();
  if (aFolder.IsEmpty())
  {
    std::cerr << "Error: CSF_PMIResource is not defined. Default font for PMI is not found!\n";
    return false;
  }

  const quorvane::handle<Font_FontMgr>& aMgr = Font_FontMgr::GetInstance();
  if (!aMgr->GetFont(FontName(), theAspect, -1).IsNull())
    return true;

  const TCollection_AsciiString aPath = aFolder + "/" + FontName() + ".ttf";
  quorvane::handle<Font_SystemFont> aFont = aMgr->CheckFont(aPath.ToCString());
  if (aFont.IsNull())
  {
    std::cerr << "Error: font '" << aPath.ToCString() << "' is not found!\n";
    return false;
  }
  if (aFont->FontName() != FontName())
  {
    aFont = new Font_SystemFont(FontName());
    aFont->SetFontPath(Font_FontAspect_Regular, aPath, 0);
  }
  aMgr->RegisterFont(aFont, true);
  return true;
}

#include <Prs3d_Text.hxx>

namespace
{
  quorvane::handle<Graphic3d_Text> makeText(const quorvane::handle<Prs3d_TextAspect>& theAspect,
                                            const TCollection_AsciiString& theText)
  {
    quorvane::handle<Graphic3d_Text> aText = new Graphic3d_Text(Standard_ShortReal(theAspect->Height()));
    aText->SetText(theText);
    aText->SetHorizontalAlignment(theAspect->HorizontalJustification());
    aText->SetVerticalAlignment(theAspect->VerticalJustification());
    return aText;
  }
}

quorvane::handle<Graphic3d_Text> Prs3d_Text::Draw(const quorvane::handle<Graphic3d_Group>& theGroup,
                                                  const quorvane::handle<Prs3d_TextAspect>& theAspect,
                                                  const TCollection_AsciiString& theText,
                                                  const gp_Pnt& theAttachmentPoint)
{
  quorvane::handle<Graphic3d_Text> aText = makeText(theAspect, theText);
  aText->SetPosition(theAttachmentPoint);
  theGroup->SetPrimitivesAspect(theAspect->Aspect());
  theGroup->AddText(aText);
  return aText;
}

quorvane::handle<Graphic3d_Text> Prs3d_Text::Draw(const quorvane::handle<Graphic3d_Group>& theGroup,
                                                  const quorvane::handle<Prs3d_TextAspect>& theAspect,
                                                  const TCollection_AsciiString& theText,
                                                  const gp_Ax2& theOrientation,
                                                  Standard_Boolean theHasOwnAnchor)
{
  quorvane::handle<Graphic3d_Text> aText = makeText(theAspect, theText);
  aText->SetOrientation(theOrientation);
  aText->SetOwnAnchorPoint(theHasOwnAnchor);
  theGroup->SetPrimitivesAspect(theAspect->Aspect());
  theGroup->AddText(aText);
  return aText;
}

#include <XCAFDoc_NoteBalloon.hxx>

const Standard_GUID& XCAFDoc_NoteBalloon::GetID()
{
  static const Standard_GUID THE_ID("982FB9BE-222E-42B3-98CC-EF9E8FAB0FF6");
  return THE_ID;
}

quorvane::handle<XCAFDoc_NoteBalloon> XCAFDoc_NoteBalloon::Get(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_NoteBalloon> aNote;
  if (!theLabel.IsNull())
    theLabel.FindAttribute(GetID(), aNote);
  return aNote;
}

quorvane::handle<XCAFDoc_NoteBalloon> XCAFDoc_NoteBalloon::Set(const TDF_Label& theLabel,
                                                              const TCollection_ExtendedString& theUserName,
                                                              const TCollection_ExtendedString& theTimeStamp,
                                                              const TCollection_ExtendedString& theComment)
{
  return setOn<XCAFDoc_NoteBalloon>(theLabel, theUserName, theTimeStamp, theComment);
}

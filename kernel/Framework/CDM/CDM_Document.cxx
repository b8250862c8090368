#include <CDM_Document.hxx>

#include <CDM_Application.hxx>

Standard_Integer CDM_Document::CurrentStorageFormatVersion()
{
  return 8;
}

CDM_Document::CDM_Document()
: myStorageFormatVersion(CurrentStorageFormatVersion()),
  myIsSaved(Standard_False),
  myModifications(0),
  myApplication(nullptr)
{
}

CDM_Document::~CDM_Document() = default;

TCollection_ExtendedString CDM_Document::GetName() const
{
  Standard_Integer aStart = 1;
  for (Standard_Integer anIndex = 1; anIndex <= myPath.Length(); ++anIndex)
  {
    const Standard_ExtCharacter aChar = myPath.Value(anIndex);
    if (aChar == u'/' || aChar == u'\\')
      aStart = anIndex + 1;
  }
  if (aStart > myPath.Length())
    return TCollection_ExtendedString();
  TCollection_ExtendedString aFolder(myPath);
  return aFolder.Split(aStart - 1);
}

void CDM_Document::SetSaved(const TCollection_ExtendedString& thePath)
{
  myPath    = thePath;
  myIsSaved = Standard_True;
  UnModify();
}

quorvane::handle<CDM_Application> CDM_Document::Application() const
{
  return quorvane::handle<CDM_Application>(myApplication);
}

void CDM_Document::Open(const quorvane::handle<CDM_Application>& theApplication)
{
  myApplication = theApplication.get();
}

void CDM_Document::Close()
{
  myApplication = nullptr;
}

Standard_OStream& CDM_Document::Dump(Standard_OStream& theStream) const
{
  theStream << DynamicType()->Name() << ": format \"" << myStorageFormat << "\" version " << myStorageFormatVersion
            << ", " << (myIsSaved ? "saved" : "not saved");
  if (myPath.Length() > 0)
    theStream << " at \"" << myPath << "\"";
  theStream << ", " << myModifications << " modifications" << (IsOpened() ? ", open" : ", closed");
  return theStream;
}

#ifndef APIHeaderSection_MakeHeader_HeaderFile
#define APIHeaderSection_MakeHeader_HeaderFile

#include <StepData_StepModel.hxx>

//! Reads and changes the header section of a STEP model. Values out of the
//! range of a list give a null handle.
class APIHeaderSection_MakeHeader
{
public:
  explicit APIHeaderSection_MakeHeader(const quorvane::handle<StepData_StepModel>& theModel) : myModel(theModel) {}

  //! False without a model: every query then answers empty.
  Standard_Boolean IsDone() const { return !myModel.IsNull(); }

  Standard_Integer NbAuthor() const { return nbOf(&StepData_StepModel::Header::Author); }
  quorvane::handle<TCollection_HAsciiString> AuthorValue(const Standard_Integer theNum) const
  {
    return valueOf(&StepData_StepModel::Header::Author, theNum);
  }
  void SetAuthor(const quorvane::handle<Interface_HArray1OfHAsciiString>& theAuthors)
  {
    setList(&StepData_StepModel::Header::Author, theAuthors);
  }

  Standard_Integer NbOrganization() const { return nbOf(&StepData_StepModel::Header::Organization); }
  quorvane::handle<TCollection_HAsciiString> OrganizationValue(const Standard_Integer theNum) const
  {
    return valueOf(&StepData_StepModel::Header::Organization, theNum);
  }
  void SetOrganization(const quorvane::handle<Interface_HArray1OfHAsciiString>& theOrganizations)
  {
    setList(&StepData_StepModel::Header::Organization, theOrganizations);
  }

  Standard_Integer NbDescription() const { return nbOf(&StepData_StepModel::Header::Description); }
  quorvane::handle<TCollection_HAsciiString> DescriptionValue(const Standard_Integer theNum) const
  {
    return valueOf(&StepData_StepModel::Header::Description, theNum);
  }
  void SetDescription(const quorvane::handle<Interface_HArray1OfHAsciiString>& theDescriptions)
  {
    setList(&StepData_StepModel::Header::Description, theDescriptions);
  }

  quorvane::handle<TCollection_HAsciiString> OriginatingSystem() const
  {
    return IsDone() ? myModel->HeaderData().OriginatingSystem : quorvane::handle<TCollection_HAsciiString>();
  }
  void SetOriginatingSystem(const quorvane::handle<TCollection_HAsciiString>& theSystem)
  {
    if (IsDone())
      myModel->ChangeHeaderData().OriginatingSystem = orEmpty(theSystem);
  }

  quorvane::handle<TCollection_HAsciiString> PreprocessorVersion() const
  {
    return IsDone() ? myModel->HeaderData().PreprocessorVersion : quorvane::handle<TCollection_HAsciiString>();
  }
  void SetPreprocessorVersion(const quorvane::handle<TCollection_HAsciiString>& theVersion)
  {
    if (IsDone())
      myModel->ChangeHeaderData().PreprocessorVersion = orEmpty(theVersion);
  }

private:
  typedef quorvane::handle<Interface_HArray1OfHAsciiString> StepData_StepModel::Header::*ListField;

  Standard_Integer nbOf(const ListField theField) const
  {
    return IsDone() && !(myModel->HeaderData().*theField).IsNull() ? (myModel->HeaderData().*theField)->Length() : 0;
  }
  quorvane::handle<TCollection_HAsciiString> valueOf(const ListField theField, const Standard_Integer theNum) const
  {
    if (theNum < 1 || theNum > nbOf(theField))
      return quorvane::handle<TCollection_HAsciiString>();
    const quorvane::handle<Interface_HArray1OfHAsciiString>& aList = myModel->HeaderData().*theField;
    return aList->Value(aList->Lower() + theNum - 1);
  }
  //! A null list becomes one empty text: the records need at least one.
  void setList(const ListField theField, const quorvane::handle<Interface_HArray1OfHAsciiString>& theList)
  {
    if (!IsDone())
      return;
    quorvane::handle<Interface_HArray1OfHAsciiString> aList = theList;
    if (aList.IsNull() || aList->Length() == 0)
    {
      aList = new Interface_HArray1OfHAsciiString(1, 1);
      aList->SetValue(1, new TCollection_HAsciiString());
    }
    myModel->ChangeHeaderData().*theField = aList;
  }
  static quorvane::handle<TCollection_HAsciiString> orEmpty(const quorvane::handle<TCollection_HAsciiString>& theText)
  {
    return theText.IsNull() ? new TCollection_HAsciiString() : theText;
  }

private:
  quorvane::handle<StepData_StepModel> myModel;
};

#endif

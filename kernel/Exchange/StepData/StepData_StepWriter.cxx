#include <StepData_StepWriter.hxx>

#include <OSD_Path.hxx>
#include <OSD_Process.hxx>
#include <StepData_Entity.hxx>
#include <StepData_TextCodec.pxx>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <string>

namespace
{
  void appendText(std::string& theLine, const quorvane::handle<TCollection_HAsciiString>& theText)
  {
    theLine += '\'';
    if (!theText.IsNull())
      theLine += StepData_TextCodec::Encode(theText->ToCString());
    theLine += '\'';
  }

  void appendTexts(std::string& theLine, const quorvane::handle<Interface_HArray1OfHAsciiString>& theTexts)
  {
    theLine += '(';
    if (!theTexts.IsNull())
      for (Standard_Integer anIndex = theTexts->Lower(); anIndex <= theTexts->Upper(); ++anIndex)
      {
        if (anIndex != theTexts->Lower())
          theLine += ',';
        appendText(theLine, theTexts->Value(anIndex));
      }
    theLine += ')';
  }

  class EntityWriter
  {
  public:
    explicit EntityWriter(const quorvane::handle<StepData_StepModel>& theModel) : myModel(theModel) {}

    //! False when a value cannot be written (a reference out of the model,
    //! a real that is not finite).
    bool AppendField(std::string& theLine, const StepData_Field& theField) const
    {
      switch (theField.Kind())
      {
        case StepData_ParamKind_Unset: theLine += '$'; return true;
        case StepData_ParamKind_Derived: theLine += '*'; return true;
        case StepData_ParamKind_Integer: theLine += std::to_string(theField.Integer()); return true;
        case StepData_ParamKind_Real:
        {
          const TCollection_AsciiString aText = StepData_StepWriter::RealText(theField.Real());
          theLine += aText.ToCString();
          return !aText.IsEmpty();
        }
        case StepData_ParamKind_Text:
          theLine += '\'';
          theLine += StepData_TextCodec::Encode(theField.Text().ToCString());
          theLine += '\'';
          return true;
        case StepData_ParamKind_Enum:
          theLine += '.';
          theLine += theField.Text().ToCString();
          theLine += '.';
          return true;
        case StepData_ParamKind_Binary:
          theLine += '"';
          theLine += theField.Text().ToCString();
          theLine += '"';
          return true;
        case StepData_ParamKind_Reference:
        {
          // An unresolved reference read from a file stays unset.
          if (theField.Entity().IsNull())
          {
            theLine += '$';
            return true;
          }
          const Standard_Integer aNumber = myModel->Number(theField.Entity());
          theLine += '#';
          theLine += std::to_string(aNumber);
          return aNumber > 0;
        }
        case StepData_ParamKind_List:
        {
          theLine += '(';
          for (Standard_Integer anItem = 1; anItem <= theField.NbItems(); ++anItem)
          {
            if (anItem > 1)
              theLine += ',';
            if (!AppendField(theLine, theField.Item(anItem)))
              return false;
          }
          theLine += ')';
          return true;
        }
        case StepData_ParamKind_Typed:
          theLine += theField.Text().ToCString();
          theLine += '(';
          if (theField.NbItems() == 1 && !AppendField(theLine, theField.Item(1)))
            return false;
          theLine += ')';
          return true;
      }
      return false;
    }

    bool AppendPart(std::string& theLine, const StepData_Entity::Part& thePart) const
    {
      theLine += thePart.Type.ToCString();
      theLine += '(';
      for (size_t aField = 0; aField < thePart.Fields.size(); ++aField)
      {
        if (aField > 0)
          theLine += ',';
        if (!AppendField(theLine, thePart.Fields[aField]))
          return false;
      }
      theLine += ')';
      return true;
    }

  private:
    quorvane::handle<StepData_StepModel> myModel;
  };
}

void StepData_StepWriter::StampHeader(const quorvane::handle<StepData_StepModel>& theModel,
                                      const TCollection_AsciiString& theTarget)
{
  if (theModel.IsNull())
    return;
  TCollection_AsciiString aFolder, aName;
  OSD_Path::FolderAndFileFromPath(theTarget, aFolder, aName);
  theModel->ChangeHeaderData().Name = new TCollection_HAsciiString(aName);
  theModel->ChangeHeaderData().TimeStamp = new TCollection_HAsciiString(OSD_Process::FileDateText("-", "T", ":"));
}

TCollection_AsciiString StepData_StepWriter::RealText(const Standard_Real theValue)
{
  if (!std::isfinite(theValue))
    return TCollection_AsciiString();
  char aBuffer[64];
  const std::to_chars_result aResult = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue);
  std::string aText(aBuffer, aResult.ptr);
  // A real needs its point: "5" is written "5.", "1e+20" "1.E+20".
  const size_t anExponent = aText.find('e');
  if (aText.find('.') == std::string::npos)
    aText.insert(anExponent == std::string::npos ? aText.size() : anExponent, 1, '.');
  std::replace(aText.begin(), aText.end(), 'e', 'E');
  return aText.c_str();
}

TCollection_AsciiString StepData_StepWriter::StringText(const TCollection_AsciiString& theText)
{
  return ("'" + StepData_TextCodec::Encode(theText.ToCString()) + "'").c_str();
}

Standard_Boolean StepData_StepWriter::Write(const quorvane::handle<StepData_StepModel>& theModel, std::ostream& theStream)
{
  if (theModel.IsNull())
    return Standard_False;
  const StepData_StepModel::Header& aHeader = theModel->HeaderData();
  // The FILE_NAME record: texts and lists of texts, in their order.
  struct Value
  {
    const quorvane::handle<TCollection_HAsciiString>* Text;
    const quorvane::handle<Interface_HArray1OfHAsciiString>* Texts;
  };
  const Value aFileName[] = { { &aHeader.Name, nullptr },         { &aHeader.TimeStamp, nullptr },
                              { nullptr, &aHeader.Author },       { nullptr, &aHeader.Organization },
                              { &aHeader.PreprocessorVersion, nullptr }, { &aHeader.OriginatingSystem, nullptr },
                              { &aHeader.Authorisation, nullptr } };
  std::string aLine = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(";
  appendTexts(aLine, aHeader.Description);
  aLine += ',';
  appendText(aLine, aHeader.ImplementationLevel);
  aLine += ");\nFILE_NAME(";
  for (const Value& aValue : aFileName)
  {
    if (&aValue != aFileName)
      aLine += ',';
    if (aValue.Text != nullptr)
      appendText(aLine, *aValue.Text);
    else
      appendTexts(aLine, *aValue.Texts);
  }
  aLine += ");\nFILE_SCHEMA(";
  appendTexts(aLine, aHeader.Schema);
  aLine += ");\nENDSEC;\nDATA;\n";
  theStream << aLine;

  const EntityWriter aWriter(theModel);
  std::vector<const StepData_Entity::Part*> aParts;
  for (Standard_Integer aNumber = 1; aNumber <= theModel->NbEntities(); ++aNumber)
  {
    const quorvane::handle<StepData_Entity> anEntity = quorvane::handle<StepData_Entity>::DownCast(theModel->Value(aNumber));
    if (anEntity.IsNull() || anEntity->NbParts() == 0)
      return Standard_False;
    aLine = "#" + std::to_string(aNumber) + "=";
    if (!anEntity->IsComplex())
    {
      if (!aWriter.AppendPart(aLine, anEntity->PartValue(1)))
        return Standard_False;
    }
    else
    {
      // The parts of a complex instance go in the order of their names.
      aParts.clear();
      for (Standard_Integer aPart = 1; aPart <= anEntity->NbParts(); ++aPart)
        aParts.push_back(&anEntity->PartValue(aPart));
      std::stable_sort(aParts.begin(), aParts.end(), [](const StepData_Entity::Part* theLeft, const StepData_Entity::Part* theRight) {
        return std::strcmp(theLeft->Type.ToCString(), theRight->Type.ToCString()) < 0;
      });
      aLine += '(';
      for (const StepData_Entity::Part* aPart : aParts)
        if (!aWriter.AppendPart(aLine, *aPart))
          return Standard_False;
      aLine += ')';
    }
    aLine += ";\n";
    theStream << aLine;
  }
  theStream << "ENDSEC;\nEND-ISO-10303-21;\n";
  theStream.flush();
  return theStream.good() ? Standard_True : Standard_False;
}

#include <StepRead_ExternalFiles.hxx>

#include <Interface_Check.hxx>
#include <StepData_StepReader.hxx>

#include <filesystem>
#include <system_error>

StepRead_ExternalFiles::StepRead_ExternalFiles(const TCollection_AsciiString& theFolder, std::set<std::string>& theSeen,
                                               const Standard_Integer theDepth)
: myFolder(theFolder), mySeen(&theSeen), myDepth(theDepth)
{
}

TCollection_AsciiString StepRead_ExternalFiles::Path(const TCollection_AsciiString& theName) const
{
  // Writers name the file with the folder it had on their machine, with
  // either separator; only the file name is looked up.
  std::string aName = theName.ToCString();
  const size_t aSlash = aName.find_last_of("/\\");
  if (aSlash != std::string::npos)
    aName.erase(0, aSlash + 1);
  if (aName.empty() || aName == "." || aName == "..")
    return TCollection_AsciiString();
  return TCollection_AsciiString((std::filesystem::path(myFolder.ToCString()) / aName).string().c_str());
}

quorvane::handle<StepData_StepModel> StepRead_ExternalFiles::Load(const TCollection_AsciiString& theName,
                                                                  const quorvane::handle<Standard_Transient>& theReference,
                                                                  StepRead_Context& theContext)
{
  const auto fail = [&](const TCollection_AsciiString& theText) {
    theContext.AddFail(theReference, (theText + ": " + theName).ToCString());
    return quorvane::handle<StepData_StepModel>();
  };
  if (myDepth >= THE_MAX_DEPTH)
    return fail(TCollection_AsciiString("External references nested deeper than ") + THE_MAX_DEPTH);
  if (myFolder.IsEmpty())
  {
    theContext.AddWarning(theReference,
                          (TCollection_AsciiString("External file not looked up, the referencing file's folder is unknown: ")
                           + theName).ToCString());
    return nullptr;
  }
  const TCollection_AsciiString aPath = Path(theName);
  if (aPath.IsEmpty())
    return fail("External reference without a file name");

  std::error_code anError;
  const std::filesystem::path aFile(aPath.ToCString());
  // A missing part file drops its part: a fail, so that it is named
  // wherever fails are shown.
  if (!std::filesystem::exists(aFile, anError))
    return fail("External file not found");
  if (!std::filesystem::is_regular_file(aFile, anError))
    return fail("External reference is not a regular file");
  const std::filesystem::path aCanonical = std::filesystem::canonical(aFile, anError);
  const std::filesystem::path aFolder = std::filesystem::canonical(std::filesystem::path(myFolder.ToCString()), anError);
  if (anError || aCanonical.parent_path() != aFolder)
    return fail("External reference leads outside the referencing file's folder");
  if (!mySeen->insert(aCanonical.string()).second)
    return fail("External file read already (files referring to each other)");

  quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
  const quorvane::handle<Interface_Check> aCheck = new Interface_Check();
  if (StepData_StepReader::ReadFile(aCanonical.string().c_str(), aModel, aCheck) != 0)
  {
    TCollection_AsciiString aText("External file unreadable");
    if (aCheck->NbFails() > 0)
      aText = aText + " (" + aCheck->CFail(1) + ")";
    return fail(aText);
  }
  return aModel;
}

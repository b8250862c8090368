#include "CmdFileListAction.h"

#include "CmdAppItem.h"

#include <FileTools.h>
#include <Tools.h>

#include <OSD_File.hxx>
#include <OSD_FileIterator.hxx>
#include <OSD_Path.hxx>

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
  //! Content detection opens the file: only a regular file (a link to one
  //! included) the user may read is worth it. A pipe would block the open.
  bool isReadableFile(const TCollection_AsciiString& thePath)
  {
    struct stat aStat;
    return ::stat(thePath.ToCString(), &aStat) == 0 && S_ISREG(aStat.st_mode)
        && ::access(thePath.ToCString(), R_OK) == 0;
  }

  bool isImportable(const TCollection_AsciiString& thePath)
  {
    return isReadableFile(thePath)
        && Tools::HasFlags(Tools::FormatFromFileContent(thePath), FileFormatFlags_Import);
  }
} // namespace

TCollection_AsciiString CmdFileListAction::FindFile(const TCollection_AsciiString& theCurrent,
                                                    NavDirection theDirection)
{
  TCollection_AsciiString aFolder, aFile;
  FileTools::GetFolderAndFile(theCurrent, aFolder, aFile);
  if (aFolder.IsEmpty())
    return TCollection_AsciiString();

  // the system lists in no stable order: sorted, next and previous are the same every time
  std::vector<std::string> aNames;
  for (OSD_FileIterator anIter(OSD_Path(aFolder), "*"); anIter.More(); anIter.Next())
  {
    TCollection_AsciiString aName;
    anIter.Values().Path().SystemName(aName);
    aNames.emplace_back(aName.ToCString());
  }
  std::sort(aNames.begin(), aNames.end());

  const std::string aCurrent(aFile.ToCString());
  const auto aFound = std::lower_bound(aNames.begin(), aNames.end(), aCurrent);
  const bool isFound = aFound != aNames.end() && *aFound == aCurrent;
  const long aPos = isFound ? long(aFound - aNames.begin()) : -1;
  const long aNb = long(aNames.size());

  // [aFrom, aTo) walked with aStep; a missing current file leaves only "last"
  long aFrom = 0, aTo = 0, aStep = 1;
  switch (theDirection)
  {
    case NavDirection_First: aFrom = 0, aTo = isFound ? aPos : 0, aStep = 1; break;
    case NavDirection_Prev: aFrom = aPos - 1, aTo = -1, aStep = -1; break;
    case NavDirection_Next: aFrom = isFound ? aPos + 1 : aNb, aTo = aNb, aStep = 1; break;
    case NavDirection_Last: aFrom = aNb - 1, aTo = aPos, aStep = -1; break;
  }
  for (long anIndex = aFrom; anIndex != aTo && anIndex >= 0 && anIndex < aNb; anIndex += aStep)
  {
    const TCollection_AsciiString aPath = aFolder + aNames[size_t(anIndex)].c_str();
    if (isImportable(aPath))
      return aPath;
  }
  return TCollection_AsciiString();
}

int CmdFileListAction::perform()
{
  const QString aCurrent = App() != nullptr ? App()->openedFile() : QString();
  if (aCurrent.isEmpty())
    return 1;
  const TCollection_AsciiString aPath = FindFile(aCurrent.toUtf8().constData(), myDirection);
  if (aPath.IsEmpty())
    return 1;
  App()->onFileListImport(QStringList{QString::fromUtf8(aPath.ToCString())}, QString(), false);
  return 0;
}

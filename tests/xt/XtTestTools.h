#ifndef XtTestTools_HeaderFile
#define XtTestTools_HeaderFile

#include <XtData_Model.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

//! Helpers of the XT tests: text fronts, sample files, reads from bytes.
namespace XtTest
{
  //! A text front without text header: the version record, the schema key
  //! theKey, theAfterKey (the highest node type of a three-part key) and a
  //! user field size of 0.
  inline std::string Front(const std::string& theKey, const std::string& theAfterKey = "")
  {
    const std::string aRecord = "TRANSMIT FILE created by modeller version 1300000";
    return "T" + std::to_string(aRecord.size()) + " " + aRecord + std::to_string(theKey.size()) + " " + theKey + theAfterKey + "0 ";
  }

  //! The values of a LINE node of the 13006 layout after its index: pvec
  //! (1, 2, 3), direction (0, 0, 1).
  inline const std::string& LineValues()
  {
    static const std::string THE_VALUES = "7 0 0 0 0 0 +1 2 3 0 0 1 ";
    return THE_VALUES;
  }

  inline std::string SamplePath(const std::string& theName) { return std::string(ZELVORA_SAMPLES) + "/parasolid/" + theName; }

  inline std::string ReadFile(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
  }

  //! Reads theBytes into a new model theModel; the result of Read.
  inline int ReadModel(const std::string& theBytes, quorvane::handle<XtData_Model>& theModel)
  {
    std::istringstream aStream(theBytes);
    theModel = new XtData_Model();
    return theModel->Read(aStream);
  }

  inline int ReadBytes(const std::string& theBytes)
  {
    quorvane::handle<XtData_Model> aModel;
    return ReadModel(theBytes, aModel);
  }
}

#endif

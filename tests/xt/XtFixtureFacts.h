#ifndef XtFixtureFacts_HeaderFile
#define XtFixtureFacts_HeaderFile

#include <fstream>
#include <sstream>
#include <string>

//! The closed forms that tests/tools/xt_make.py writes beside its files
//! (tests/data/xt/facts.tsv): area and volume in mm, box.
namespace XtFixtureFacts
{
  struct Facts
  {
    bool IsFound = false;
    double Area = 0.0, Volume = 0.0;
    double Box[6] = {}; //!< xmin, ymin, zmin, xmax, ymax, zmax
  };

  inline std::string Path(const std::string& theName) { return std::string(ZELVORA_TEST_DATA) + "/xt/" + theName + ".x_t"; }

  inline Facts Of(const std::string& theName)
  {
    std::ifstream aTable(std::string(ZELVORA_TEST_DATA) + "/xt/facts.tsv");
    Facts aFacts;
    for (std::string aLine; std::getline(aTable, aLine);)
    {
      std::istringstream aWords(aLine);
      std::string aName;
      if (!(aWords >> aName) || aName != theName)
        continue;
      aWords >> aFacts.Area >> aFacts.Volume;
      for (double& aBound : aFacts.Box)
        aWords >> aBound;
      aFacts.IsFound = !aWords.fail();
      break;
    }
    return aFacts;
  }
}

#endif

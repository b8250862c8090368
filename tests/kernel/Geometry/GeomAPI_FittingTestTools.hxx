#ifndef GeomAPI_FittingTestTools_HeaderFile
#define GeomAPI_FittingTestTools_HeaderFile

// SciPy as the judge of fits and interpolations: scipy_bspline.py beside
// the tests, run by Debian's python3.

#include <Geom_BSplineCurve.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace GeomAPI_FittingTestTools
{
  struct SciPyAnswer
  {
    bool Ran = false; //!< false: SciPy (or python3) is missing, the comparison is skipped
    std::vector<double> Knots;
    std::vector<gp_XYZ> Coeffs, Values;
  };

  inline std::string line(const std::vector<double>& theV)
  {
    if (theV.empty())
      return "-\n";
    std::ostringstream s;
    s.precision(17);
    for (double v : theV)
      s << v << ' ';
    s << '\n';
    return s.str();
  }

  //! Runs the script; a failure other than SciPy missing fails the test.
  inline SciPyAnswer RunSciPy(const std::string& theMode, int theDegree, const std::vector<double>& theX,
                              const std::vector<gp_XYZ>& theY, const std::vector<double>& theKnots,
                              const std::vector<double>& theAt)
  {
    SciPyAnswer anAnswer;
    char aName[] = "/tmp/zelvora_scipy_XXXXXX";
    const int aFd = mkstemp(aName);
    if (aFd < 0)
    {
      ADD_FAILURE() << "no temporary file";
      return anAnswer;
    }
    close(aFd);
    {
      std::ofstream aReq(aName);
      aReq << theMode << ' ' << theDegree << '\n' << line(theX) << line(theKnots) << line(theAt);
      aReq.precision(17);
      for (const gp_XYZ& p : theY)
        aReq << p.X() << ' ' << p.Y() << ' ' << p.Z() << '\n';
    }
    const std::string aCommand = std::string("\"") + ZELVORA_PYTHON3 + "\" \"" + ZELVORA_TEST_DATA
                               + "/../kernel/Geometry/scipy_bspline.py\" < " + aName;
    FILE* aPipe = popen(aCommand.c_str(), "r");
    std::string anOut;
    char aBuf[4096];
    size_t aRead = 0;
    while (aPipe != nullptr && (aRead = fread(aBuf, 1, sizeof(aBuf), aPipe)) > 0)
      anOut.append(aBuf, aRead);
    const int aStatus = aPipe != nullptr ? pclose(aPipe) : -1;
    std::remove(aName);
    // 77: SciPy missing; 127: no python3 at all.
    if (WIFEXITED(aStatus) && (WEXITSTATUS(aStatus) == 77 || WEXITSTATUS(aStatus) == 127))
      return anAnswer;
    if (!WIFEXITED(aStatus) || WEXITSTATUS(aStatus) != 0)
    {
      ADD_FAILURE() << "SciPy script failed: " << aCommand;
      return anAnswer;
    }
    std::istringstream anIn(anOut);
    std::string aKnots;
    std::getline(anIn, aKnots);
    std::istringstream aK(aKnots);
    for (double v; aK >> v;)
      anAnswer.Knots.push_back(v);
    std::string aTag;
    size_t n = 0;
    anIn >> aTag >> n;
    for (size_t i = 0; i < n; ++i)
    {
      double x, y, z;
      anIn >> x >> y >> z;
      anAnswer.Coeffs.emplace_back(x, y, z);
    }
    anIn >> aTag >> n;
    for (size_t i = 0; i < n; ++i)
    {
      double x, y, z;
      anIn >> x >> y >> z;
      anAnswer.Values.emplace_back(x, y, z);
    }
    anAnswer.Ran = !anIn.fail();
    EXPECT_TRUE(anAnswer.Ran) << anOut;
    return anAnswer;
  }

  //! The flat knots of a non-periodic curve.
  inline std::vector<double> FlatKnots(const Geom_BSplineCurve& theC)
  {
    std::vector<double> aFlat;
    for (int i = 1; i <= theC.NbKnots(); ++i)
      aFlat.insert(aFlat.end(), size_t(theC.Multiplicity(i)), theC.Knot(i));
    return aFlat;
  }
}

#endif

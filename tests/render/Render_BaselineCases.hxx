#ifndef Render_BaselineCases_HeaderFile
#define Render_BaselineCases_HeaderFile

// The rows of the render baselines: every display mode of the shape
// presentation, both projections, sample files as the application shows
// them, and a table of what aspects and view objects draw. Each draws its
// scene into a Render_Scene and dumps the picture.

#include "Render_Scene.hxx"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct Render_BaselineCase
{
  typedef std::function<bool(Render_Scene&, Image_PixMap&)> DrawFunction;

  std::string Name;      //!< the row, and the baseline's file unless Baseline is set
  std::string Baseline;  //!< a baseline shared with another row
  int NbMsaaSamples = 0; //!< rows that need multisampling are left out where the context has too few samples
  DrawFunction Draw;

  //! The file name of the row's baseline, without extension.
  const std::string& BaselineName() const { return Baseline.empty() ? Name : Baseline; }
};

//! A row shows as its name in test messages.
inline void PrintTo(const Render_BaselineCase& theCase, std::ostream* theOut)
{
  *theOut << theCase.Name;
}

class Render_BaselineCases
{
public:
  //! Every row, in a fixed order.
  static const std::vector<Render_BaselineCase>& All();
  //! The row of a name; null for none.
  static const Render_BaselineCase* Find(const std::string& theName);
};

#endif

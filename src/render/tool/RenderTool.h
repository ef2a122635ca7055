#pragma once
// quorbix-pdb-render: the proof and picture commands of quorbix-pdb, which runs this program for them so
// that its other commands never load Qt. Messages speak as quorbix-pdb.

#include "cli/RenderCommands.h"

#include <iosfwd>

namespace quorbix::render {

int runProof(const cli::ProofOptions& options, std::ostream& out, std::ostream& err);
int runPicture(const cli::PictureOptions& options, std::ostream& out, std::ostream& err);

// The command line as quorbix-pdb was given it: "proof ..." or "picture ...". Needs a QGuiApplication.
int runRenderCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// False after saying so when the system has no font to draw letters with.
bool fontsInstalled(std::ostream& err);

} // namespace quorbix::render

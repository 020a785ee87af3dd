#pragma once
// Which release this program is: the version the about window shows and the
// update compares, and the key its updates must be signed with. They live in
// one small object of their own, so that a test can link the same game as
// another release.

namespace releaseidentity {

const char *version();
const char *updatePublicKey();

} // namespace releaseidentity

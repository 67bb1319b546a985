#include "app/language.h"
#include "app/placeholder_text.h"
#include "output/post_runner.h"

std::string postFailureMessage(const PostOutcome& outcome) {
  switch (outcome.failure) {
    case PostFailure::None:
      return {};
    case PostFailure::CannotStart:
      return translateText("Error calling the post processor!");
    case PostFailure::NotResponding:
      return translateText("Post not responding!");
    case PostFailure::Failed: {
      std::string message =
          translatedMessage("Post processor failed: Error %1", {std::to_string(outcome.exitCode)});
      // The log is the post processor's and its configuration's own output, shown as written.
      if (!outcome.log.empty()) {
        message += "\n\n" + outcome.log;
      }
      return message;
    }
    case PostFailure::TooLarge:
      return translateText("Posted file too large!");
    case PostFailure::Unreadable:
      return translateText("Failed to read posted file!");
  }
  return {};
}

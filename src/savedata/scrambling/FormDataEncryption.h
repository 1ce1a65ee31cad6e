/// Scrambles and unscrambles the marked fields of a web form.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "savedata/scrambling/FormDataEntry.h"

class FormDataEncryption {
public:
    using FormData = std::vector<FormDataEntry>;

    /// With a single entry key, the marked fields are packed into one query string and replaced by one field of that
    /// name. Without one, their keys and values are scrambled in place.
    static void EncryptImmediate(FormData& formData, const NullableText& encryptionKeyOverride = std::nullopt,
                                 const std::string& singleEncryptedEntryKey = {});
    static void DecryptImmediate(FormData& formData, const NullableText& encryptionKeyOverride = std::nullopt,
                                 const std::string& singleEncryptedEntryKey = {});

    /// Scrambles the request's `formData` in place, long texts over several frames, and calls back with the request.
    /// The work goes on without this object. On failure it logs an error and never calls back.
    template <class Request, class OnComplete>
    FormDataEncryption(std::shared_ptr<Request> request, OnComplete onComplete)
        : _formData(request, &request->formData), _onComplete([request, onComplete] { onComplete(request); }) {
        EncryptNext();
    }

private:
    void EncryptNext();
    /// Whether the text was scrambled at once; otherwise a copy of this object carries on later, or the work has
    /// failed.
    bool EncryptPart();
    bool StorePart(const std::string& scrambled);
    std::string CurrentPart() const;

    std::shared_ptr<FormData> _formData;
    std::function<void()> _onComplete;
    size_t _changeIndex = 0;
    bool _isKeyDone = false;
};

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

"""A whole consultation in the real binary, under French and under American
regional settings (the test itself is consultation.ConsultationTest)."""

import unittest

from harness import consultation


class FrenchConsultation(consultation.FrenchPatient, consultation.ConsultationTest):
    pass


class AmericanConsultation(consultation.AmericanPatient, consultation.ConsultationTest):
    pass


if __name__ == "__main__":
    unittest.main()
